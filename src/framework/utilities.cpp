#include "framework/utilities.h"


engine::GameObject* TovUtil::CreateCubePrimitive() {
    // Our primitives carry no collider in the first place: the cube is a plain object whose
    // mesh the content's renderer setup gives it.
    return engine::GameObject::Create("Cube");
}

double TovUtil::MeasureMetric(const std::vector<float>& x, const std::vector<float>& y) {
    double sum = 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        float d = x[i] - y[i];
        sum += static_cast<double>(d * d);
    }
    return sum;
}
