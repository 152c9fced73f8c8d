#pragma once
// DailyRewardManager: the 14-day panel of the daily reward, in the game scene. It draws the track
// from the stored day count (DailyRewardTrack) and the gift list; it never records a claim itself
// (the gift popup does, once the gift is granted).
//
// The grid: `grid`'s children are the fourteen day cells, in day order. Children by position:
// - the large cells 6 and 13 (days 7 and 14): 0 the opened gift (shown when claimed), 1 the cover
//   (shown while not claimed), 2 the day text, 3 the claimed frame (shown when claimed);
// - every other cell: 1 the cover (shown while not claimed; a power-up day's takes bgLockBooster),
//   2 the claimed frame, 3 the day text, 4 the gift icon (iconValue by the gift's kind), 5 the
//   value text (valueView, in colorTextUnlocked once claimed).
// A claimed frame's first child, when it has one, is its tick: shown only on days already claimed.
//
// Rules:
// - The first time the panel becomes active it lays the grid out (once per run): indexDay of every
//   cell; days up to the count are claimed; today (count + 1, or 13 with isTestAllClaimed) shows
//   its frame, its cover fades out over 0.3 s after 0.5 s, 0.5 s later the progress sound plays and
//   dailyParticle starts under it, and the cell pulses for as long as the panel is up. On days 7
//   and 14 the doubled claim is hidden and takes no taps; otherwise its button pulses.
// - Show: bgAlpha catches taps, the panel scales in from 0 over 0.25 s, the popup sound plays.
// - OnClaim claims plainly. OnClaimX2 runs a rewarded video (CheckReloadVideo, then ShowVideo) and
//   claims doubled inside its completion; a failed or missing video leaves the panel as it was.
// - A claim (only the first; further taps are ignored) plays the button sound and hides the panel:
//   isShowDaily = false, the popup sound, bgAlpha stops catching taps, the panel is switched off;
//   a doubled one names "DAILY_REWARD_WATCH_X2"; then the scheduler opens the gift popup for day
//   count + 1 (0.25 s later, queued). When no such day exists (a claim recorded meanwhile used up
//   the track) no popup opens.
// - OnClickItemDaily only logs the cell's index.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "features/daily/ItemDailyAsset.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class DailyRewardManager : public engine::Component {
public:
    static inline engine::Ref<DailyRewardManager> instance;
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kCoverDelay = 0.5f;
    static constexpr float kCoverFadeSeconds = 0.3f;
    static constexpr float kTodayEffectDelay = 1.0f;

    ItemDailyAsset dailyRewardData;
    engine::Ref<engine::GameObject> grid;
    std::vector<const engine::Sprite*> iconValue;  // by TypeRewardDaily
    const engine::Sprite* bgLockBooster = nullptr;
    engine::Color colorTextUnlocked = engine::Color::White();
    engine::Ref<engine::GameObject> btnClaim;
    engine::Ref<engine::GameObject> btnClaimX2;
    const engine::Sprite* bgClaimX2Off = nullptr;
    engine::Ref<engine::Image> bgAlpha;
    engine::Prefab dailyParticle;
    bool isTestAllClaimed = false;

    bool _isClickClaim = false;
    int _indexDayClaimed = 0;

    void Show();
    void OnClaim(engine::GameObject* button);
    void OnClaimX2(engine::GameObject* button);
    void OnClickItemDaily(engine::GameObject* cell);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LayOut();
    void LayOutCell(engine::GameObject& cell, int index, int count, int today);
    void MarkToday(engine::GameObject& cell, bool large);
    void SetClaimX2Button(int count);
    void OnVideoReady();
    void OnVideoWatched(bool watched);
    void Claim(bool x2);
    void Hide(bool x2);

    bool laidOut_ = false;
    engine::TweenHandle todayPulse_;
};
