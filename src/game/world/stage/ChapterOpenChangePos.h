#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/reactive/CompositeDisposable.h"

// A decoration that stands at one place until a chapter is reached and at another from then on (a bridge
// swung into place, a gate moved aside). Decorations stand on the world's plane: z is always 0.
class ChapterOpenChangePos : public eng::Behaviour {
public:
    ChapterOpenChangePos() = default;
    ChapterOpenChangePos(const ChapterOpenChangePos& other)
        : eng::Behaviour(other), unlockChapter(other.unlockChapter), pos_Before(other.pos_Before),
          pos_After(other.pos_After) {}

    int unlockChapter = 1;
    eng::Vector2 pos_Before;
    eng::Vector2 pos_After;

    // Listening to the chapter until it is reached.
    bool IsListening() const { return _disposables.Count() > 0; }

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlaceAfter();

    eng::CompositeDisposable _disposables;
};
