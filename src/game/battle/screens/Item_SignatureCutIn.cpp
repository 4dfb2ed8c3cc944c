/*
 * Plays the banner shown before a signature skill. The first Show resolves caster and skill
 * through the tables and hands the results to the second, which fills the widgets and starts Play.
 * Play puts the parts in their starting pose and builds one sequence that brings them in, sweeps a
 * shine across and fades the banner out. The positions, alphas and band colour it returns to are
 * read once by Remember, which has to run before Play moves anything. When the sequence completes,
 * the banner drops its handle and switches itself off.
 */
#include "game/battle/screens/Item_SignatureCutIn.h"

#include "engine/base/Format.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/root/ProjectUtility.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLegendGrade = 3;

// Null for a missing object as well as for one whose transform is not a RectTransform, so Play
// needs a single test per part.
eng::RectTransform* RectOf(eng::GameObject* obj) {
    return obj != nullptr ? dynamic_cast<eng::RectTransform*>(obj->transform()) : nullptr;
}
template <class T>
eng::RectTransform* RectOf(const eng::Ref<T>& c) {
    return c.Get() != nullptr ? dynamic_cast<eng::RectTransform*>(c->transform()) : nullptr;
}

// Changes the alpha and keeps the colour channels, so a tinted part keeps its tint while it fades.
void SetAlpha(eng::Graphic* g, float a) {
    if (g != nullptr) {
        eng::Color c = g->color;
        c.a = a;
        g->color = c;
    }
}

// The legend manager whose skill list holds the skill, 0 for none.
int LegendOwner(int skillIdx) {
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* rows = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    if (rows == nullptr) {
        return 0;
    }
    for (const Manager_InfoData& row : rows->mDataList) {
        // The first matching row in table order wins if more than one legend lists the skill.
        if (row._grade == kLegendGrade &&
            std::find(row._skill.begin(), row._skill.end(), skillIdx) != row._skill.end()) {
            return row._idx;
        }
    }
    return 0;
}

} // namespace

// The remembered pose and the running sequence are left out of the copy: it measures its own parts
// on first use and does not hold the other banner's sequence.
Item_SignatureCutIn::Item_SignatureCutIn(const Item_SignatureCutIn& other)
    : eng::Behaviour(other), canvasGroup(other.canvasGroup), img_Dim(other.img_Dim), obj_Contents(other.obj_Contents),
      obj_Band(other.obj_Band), img_Band(other.img_Band), img_Shine(other.img_Shine), img_Portrait(other.img_Portrait),
      obj_Texts(other.obj_Texts), text_Name(other.text_Name), text_SkillName(other.text_SkillName) {}

void Item_SignatureCutIn::Awake() {
    Remember();
}

void Item_SignatureCutIn::Remember() {
    // One reading is all that is allowed. Play moves the parts away from rest, so a second reading
    // could catch the band at x - 900 and take that for its resting place.
    if (remembered) {
        return;
    }
    remembered = true;
    if (eng::RectTransform* r = RectOf(obj_Band.Get())) {
        bandPos = r->anchoredPosition();
    }
    if (eng::RectTransform* r = RectOf(img_Portrait)) {
        portraitPos = r->anchoredPosition();
    }
    if (eng::RectTransform* r = RectOf(obj_Texts.Get())) {
        textsPos = r->anchoredPosition();
    }
    if (eng::RectTransform* r = RectOf(img_Shine)) {
        shinePos = r->anchoredPosition();
    }
    // White and alpha 0 stand in for images that are not there, so the values are defined either
    // way.
    bandColor = img_Band.Get() != nullptr ? img_Band->color : eng::Color::White();
    dimAlpha = img_Dim.Get() != nullptr ? img_Dim->color.a : 0.f;
    shineAlpha = img_Shine.Get() != nullptr ? img_Shine->color.a : 0.f;
}

eng::SequenceHandle Item_SignatureCutIn::Show(int charIdx, int skillIdx, bool isEnemy) {
    const Tables* tables = Tables::Instance();
    const Table<Manager_Skill_InfoData>* skills =
        tables != nullptr ? tables->GetTable<Manager_Skill_InfoData>() : nullptr;
    const Manager_Skill_InfoData* skill = skills != nullptr ? skills->GetData(skillIdx) : nullptr;
    const std::string skillName = skill != nullptr ? ProjectUtility::GetLocal(skill->_name) : std::string();
    std::string name;
    eng::Sprite* portrait = nullptr;
    // An enemy gets its portrait from the atlas and keeps an empty name; a manager gets the name
    // from its row and the portrait from ProjectUtility. A missing row leaves the name empty too.
    if (isEnemy) {
        AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
        portrait = atlases != nullptr
                       ? atlases->GetSprite(Atlas::Atlas_UI_Manager, eng::Format("Manager_Enemy_{0}", charIdx))
                       : nullptr;
    } else {
        const Table<Manager_InfoData>* managers = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
        const Manager_InfoData* row = managers != nullptr ? managers->GetData(charIdx) : nullptr;
        name = row != nullptr ? ProjectUtility::GetLocal(row->_name) : std::string();
        portrait = ProjectUtility::GetManagerIcon(charIdx);
    }
    // The band's colour follows the legend that lists the skill, not the caster; 0 means no legend
    // and keeps the band's own colour.
    return Show(name, skillName, portrait, LegendOwner(skillIdx), isEnemy);
}

eng::SequenceHandle Item_SignatureCutIn::Show(const std::string& charName, const std::string& skillName,
                                              eng::Sprite* portrait, int legendManagerIdx, bool isEnemy) {
    // Repeated here in case Show comes before Awake; once the pose is known it returns at once.
    Remember();
    gameObject()->SetActive(true);
    // A banner still playing is stopped first, otherwise its tweens would move the same parts as
    // the new sequence.
    seq.Kill();
    if (text_Name.Get() != nullptr) {
        text_Name->SetText(charName);
    }
    if (text_SkillName.Get() != nullptr) {
        text_SkillName->SetText(skillName);
    }
    if (eng::Image* band = img_Band.Get()) {
        const Config* config = Config::Instance();
        // The colour key uses the last two digits of the index, padded to two places: 305 % 100 =
        // 5 gives the key ending in 05. Without a legend or a Config the remembered colour is put
        // back, so a legend's tint does not stay on for the next caster.
        band->color =
            legendManagerIdx > 0 && config != nullptr
                ? config->GetImageColor(eng::Format("ImageColor_Legend_MangerSkill_{0:00}", legendManagerIdx % 100))
                : bandColor;
    }
    if (eng::Image* picture = img_Portrait.Get()) {
        picture->SetSprite(portrait);
        // An Image without a sprite would draw as a plain rectangle, so the portrait is switched
        // off when there is no picture.
        picture->gameObject()->SetActive(portrait != nullptr);
    }
    seq = Play(isEnemy);
    return seq;
}

// Works in two halves: first every part present is set to its starting pose, then the tweens
// towards the remembered pose are placed on one timeline by their start times in seconds.
eng::SequenceHandle Item_SignatureCutIn::Play(bool isEnemy) {
    const float mirror = isEnemy ? -1.f : 1.f;
    for (eng::GameObject* obj : {obj_Contents.Get(), obj_Texts.Get()}) {
        if (obj != nullptr) {
            const eng::Vector3 s = obj->transform()->LocalScale();
            // std::abs keeps the flips from adding up: after an enemy's banner x is -1, and the
            // next manager's gives 1 * |-1| = 1. Where the texts sit beneath the contents the two
            // flips cancel, -1 * -1 = 1, and the letters stay readable.
            obj->transform()->SetLocalScale({mirror * std::abs(s.x), s.y, s.z});
        }
    }
    const eng::TextAlignment align = isEnemy ? eng::TextAlignment::MiddleLeft : eng::TextAlignment::MiddleRight;
    for (const auto* t : {&text_Name, &text_SkillName}) {
        if (t->Get() != nullptr) {
            (*t)->alignment = align;
        }
    }
    // The previous run ended by fading the whole group to 0, so it has to be made visible again
    // before this one starts.
    if (eng::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 1.f;
    }
    eng::RectTransform* band = RectOf(obj_Band.Get());
    eng::RectTransform* picture = RectOf(img_Portrait);
    eng::RectTransform* texts = RectOf(obj_Texts.Get());
    eng::RectTransform* shine = RectOf(img_Shine);
    const float bandWidth = band != nullptr ? band->rect().width : 0.f;
    SetAlpha(img_Dim.Get(), 0.f);
    if (band != nullptr) {
        // The band starts 900 units left of rest and squashed to 0.3 of its height. For an enemy
        // the mirrored contents turn the same offset into an entry from the other side.
        band->SetAnchoredPosition({bandPos.x - 900.f, bandPos.y});
        const eng::Vector3 s = band->LocalScale();
        band->SetLocalScale({s.x, 0.3f, s.z});
    }
    if (picture != nullptr) {
        picture->SetAnchoredPosition({portraitPos.x - 160.f, portraitPos.y});
        picture->SetLocalScale({1.f, 1.f, 1.f});
    }
    SetAlpha(img_Portrait.Get(), 0.f);
    if (texts != nullptr) {
        texts->SetAnchoredPosition({textsPos.x - 60.f, textsPos.y});
    }
    SetAlpha(text_Name.Get(), 0.f);
    SetAlpha(text_SkillName.Get(), 0.f);
    if (shine != nullptr) {
        // The shine runs relative to the band's width: with a width of 1000 it starts at -500 and
        // travels to 400.
        shine->SetAnchoredPosition({-bandWidth / 2.f, shinePos.y});
    }
    SetAlpha(img_Shine.Get(), 0.f);

    eng::SequenceHandle s = eng::DOTween::Sequence();
    if (img_Dim.Get() != nullptr) {
        s.Insert(0.f, eng::DOFade(img_Dim.Get(), dimAlpha, 0.12f));
    }
    if (band != nullptr) {
        s.Insert(0.f, eng::DOAnchorPos(band, bandPos, 0.2f).SetEase(eng::Ease::OutCubic));
        s.Insert(0.f, eng::DOScaleY(band, 1.f, 0.2f).SetEase(eng::Ease::OutBack));
        // The exit starts at 0.85 and takes 0.2, so it ends at 1.05, which is kLength. Moving the
        // exit or changing its duration means changing kLength with it.
        s.Insert(0.85f, eng::DOAnchorPos(band, {bandPos.x + 300.f, bandPos.y}, 0.2f).SetEase(eng::Ease::InCubic));
    }
    if (picture != nullptr) {
        // The entries overlap: the band starts at 0, the portrait at 0.08 and the texts at 0.16,
        // and the last of them settles at 0.34.
        s.Insert(0.08f, eng::DOAnchorPos(picture, portraitPos, 0.22f).SetEase(eng::Ease::OutBack));
        s.Insert(0.08f, eng::DOFade(img_Portrait.Get(), 1.f, 0.1f));
        s.Insert(0.85f, eng::DOScale(picture, 1.15f, 0.2f).SetEase(eng::Ease::OutCubic));
    }
    if (texts != nullptr) {
        s.Insert(0.16f, eng::DOAnchorPos(texts, textsPos, 0.18f).SetEase(eng::Ease::OutCubic));
    }
    for (const auto* t : {&text_Name, &text_SkillName}) {
        if (t->Get() != nullptr) {
            s.Insert(0.16f, eng::DOFade(t->Get(), 1.f, 0.18f));
        }
    }
    if (shine != nullptr) {
        s.Insert(0.25f, eng::DOAnchorPosX(shine, 0.4f * bandWidth, 0.45f).SetEase(eng::Ease::InOutSine));
        s.Insert(0.25f, eng::DOFade(img_Shine.Get(), shineAlpha, 0.1f));
        // The fade-out ends together with the travel: 0.6 + 0.1 and 0.25 + 0.45 are both 0.7.
        s.Insert(0.6f, eng::DOFade(img_Shine.Get(), 0.f, 0.1f));
    }
    if (canvasGroup.Get() != nullptr) {
        s.Insert(0.85f, eng::DOFade(canvasGroup.Get(), 0.f, 0.2f));
    }
    // Padding to the full length, so a banner without some parts still lasts as long.
    s.InsertCallback(kLength, [] {});
    // The callback holds a Ref and tests it instead of capturing this, so it does nothing if the
    // banner no longer exists.
    eng::Ref<Item_SignatureCutIn> self(this);
    s.OnComplete([self] {
        if (Item_SignatureCutIn* banner = self.Get()) {
            // The handle is dropped before the object is switched off, because the link below
            // reacts to that switch by killing the sequence.
            banner->seq = {};
            banner->gameObject()->SetActive(false);
        }
    });
    // The sequence lives with the banner: nobody waits on a banner that is gone.
    s.SetLink(gameObject(), eng::LinkBehaviour::KillOnDisable);
    return s;
}

// Ends the banner at once, in whatever pose it has reached; the next Show sets the starting pose
// again.
void Item_SignatureCutIn::Hide() {
    seq.Kill();
    seq = {};
    gameObject()->SetActive(false);
}

void Item_SignatureCutIn::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("canvasGroup", canvasGroup);
    f.Field("img_Dim", img_Dim);
    f.Field("obj_Contents", obj_Contents);
    f.Field("obj_Band", obj_Band);
    f.Field("img_Band", img_Band);
    f.Field("img_Shine", img_Shine);
    f.Field("img_Portrait", img_Portrait);
    f.Field("obj_Texts", obj_Texts);
    f.Field("text_Name", text_Name);
    f.Field("text_SkillName", text_SkillName);
}
