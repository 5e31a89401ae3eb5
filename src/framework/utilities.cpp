#include "framework/utilities.h"

#include "platform/render/primitives.h"

engine::GameObject* TovUtil::CreateCubePrimitive() {
    // The engine's primitives carry no collider, so the shared cube mesh is all it takes.
    return engine::CreatePrimitive(engine::PrimitiveType::Cube, "Cube");
}

double TovUtil::MeasureMetric(const std::vector<float>& x, const std::vector<float>& y) {
    double sum = 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        float d = x[i] - y[i];
        sum += static_cast<double>(d * d);
    }
    return sum;
}
