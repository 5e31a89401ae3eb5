#pragma once
// Small shared pieces: math helpers, the serialisable vector of the perch cache, a two-key map.
#include <map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

struct TovUtil {
    // ((x mod m) + m) mod m: always in 0..m-1 for m > 0.
    static int Mod(int x, int m) { return ((x % m) + m) % m; }
    // A unit cube with a mesh and a "Standard" material, and no collider.
    static engine::GameObject* CreateCubePrimitive();
    // Sum of squared differences, each term in single precision, summed in double.
    static double MeasureMetric(const std::vector<float>& x, const std::vector<float>& y);
    static float Vector3MeasureMetric(const engine::Vector3& lhs, const engine::Vector3& rhs) {
        return (lhs - rhs).sqrMagnitude();
    }
};

struct RotateAroundPivotExtensions {
    static engine::Vector3 RotateAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                             const engine::Quaternion& angle) {
        return angle * (point - pivot) + pivot;
    }
    static engine::Vector3 RotateAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                             const engine::Vector3& euler) {
        return RotateAroundPivot(point, pivot, engine::Quaternion::Euler(euler));
    }
    // Moves the transform's world position; its rotation stays.
    static void RotateAroundPivot(engine::Transform& me, const engine::Vector3& pivot, const engine::Quaternion& angle) {
        me.SetPosition(RotateAroundPivot(me.position(), pivot, angle));
    }
    static void RotateAroundPivot(engine::Transform& me, const engine::Vector3& pivot, const engine::Vector3& euler) {
        RotateAroundPivot(me, pivot, engine::Quaternion::Euler(euler));
    }
};

// Terrain probing by rays (no caller in the game at present).
struct ZorlanUtil {
    static float GetAveragedOpenness(const engine::Vector3& pos, int layerMask, int casts = 3);
    static engine::Vector3 GetMostOpenDirection(const engine::Vector3& pos, int layerMask, int casts = 10);
    // Index of the largest wrap-around sum of three neighbours; the first maximum wins; -1 if none exceeds -999.
    static int SmoothFloatArray(const std::vector<float>& a);
};

struct SerializableVector3 {
    float x = 0, y = 0, z = 0;
    SerializableVector3() = default;
    SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    SerializableVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator engine::Vector3() const { return {x, y, z}; }
};

// A map from a first key to an inner map from a second key to the value.
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.count(key2) > 0;
    }
    using std::map<K1, std::map<K2, V>>::operator[];
};
