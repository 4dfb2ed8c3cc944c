#pragma once

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <type_traits>

namespace eng {

// The value types DOTween::To can tween. Quaternions turn the short way (slerp); ints round half to
// even; the rest move component by component.
template <class T>
concept TweenableValue =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

// Tweens any value through a getter and a setter: the start is read when the tween starts (after its
// delay), or given by From().
template <TweenableValue T>
class ValueTweener final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(TweenManager& manager, Getter getter, Setter setter, T endValue, float duration);

    void ApplyFrom(bool relative) override;
    void ApplyFromValue(const std::type_info& type, const void* value, bool relative) override;

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void Startup() override;
    void ApplyAt(double time, float eased, int loopOffset) override;

private:
    void StartFrom(T start);

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T change_{};
};

extern template class ValueTweener<float>;
extern template class ValueTweener<double>;
extern template class ValueTweener<int>;
extern template class ValueTweener<Vector2>;
extern template class ValueTweener<Vector3>;
extern template class ValueTweener<Color>;
extern template class ValueTweener<Quaternion>;

} // namespace eng
