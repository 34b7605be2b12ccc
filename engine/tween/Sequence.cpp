/*
 * Creates a SequenceCore, registers it with the TweenManager and forwards each placing call to it.
 * On an empty handle these calls do nothing. The core's refusals are not passed on: the chain
 * continues either way.
 */
#include "Sequence.h"

#include "SequenceCore.h"
#include "TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

SequenceCore* Sequence::sequence() const {
    // The cast needs the core to be a SequenceCore; the constructor that takes a core is private,
    // and Create passes it one.
    return static_cast<SequenceCore*>(core().get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (sequence()) sequence()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (sequence()) sequence()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (sequence()) sequence()->Insert(atSeconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (sequence()) sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (sequence()) sequence()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (sequence()) sequence()->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
