#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

#include <string>

namespace eng {
class SpriteRenderer;
}

// One cell of the merge board. Its face follows what lies on it; a fifth-column cell stays locked until the
// 5x-tile package is owned, and hidden until that package's content opens.
class MergeTile : public eng::Behaviour {
public:
    MergeTile() = default;
    MergeTile(const MergeTile& other) : eng::Behaviour(other), sp_Tile(other.sp_Tile) {}
    ~MergeTile() override;

    eng::Ref<eng::SpriteRenderer> sp_Tile;

    int GetTileIdx() const { return _idx; }
    void SetTileIdx(int idx);
    void RedrawTile();
    std::string GetTileSpriteName() const;
    bool IsLocked() const { return isLocked; }

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WatchPackage();

    int _idx = -1;
    bool isLocked = false;
    eng::Disposable disposable;
};
