/*
 * Turns a held touch into a highlight of the tree's species in two timed stages. Show starts a
 * routine that counts the hold; once it is long enough, StartFill runs the visible timer and a
 * separate delay of equal length that triggers the highlight. isShow guards the whole gesture, and
 * Hide ends both stages through their routine handles.
 */
#include "board/LongPress.h"

#include <utility>

#include "board/BoardItemView.h"
#include "board/BoardView.h"
#include "board/TreeManager.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "framework/Utillib.h"

void LongPress::Awake() { instance = engine::Ref<LongPress>(*this); }

void LongPress::Show(const std::string& treeKey, BoardItemView* row, float x, float y) {
    if (isShow) return;
    isShow = true;
    StopRoutine(coWaitToShow);
    engine::Ref<BoardItemView> rowRef;
    if (row != nullptr) rowRef = *row;
    coWaitToShow = StartRoutine(IEWaitToShow(engine::Ref<LongPress>(*this), treeKey, rowRef, x, y));
}

engine::Routine LongPress::IEWaitToShow(engine::Ref<LongPress> self, std::string treeKey,
                                        engine::Ref<BoardItemView> row, float x, float y) {
    LongPress* press = self.Get();
    if (press == nullptr) co_return;
    press->currentHoldTime = 0.0f;
    while (true) {
        press = self.Get();
        if (press == nullptr || !press->isShow) co_return;
        // Strictly more than holdTime: with frames of 0.08 s the count goes 0.08, 0.16, 0.24, so
        // the third frame passes 0.2.
        if (press->currentHoldTime > press->holdTime) break;
        co_await engine::NextFrame();
        // The component may have been destroyed during the frame, so the pointer is fetched anew
        // before use.
        press = self.Get();
        if (press == nullptr) co_return;
        press->currentHoldTime += press->world().time().DeltaTime();
    }
    press->StartFill(treeKey, std::move(row), x, y);
}

void LongPress::StartFill(const std::string& treeKey, engine::Ref<BoardItemView> row, float x, float y) {
    if (engine::Image* fill = processImage.Get()) {
        // A fill left from an earlier press would otherwise keep driving the same image.
        engine::Tweens::KillTarget(*fill);
        fill->SetFillAmount(0.0f);
        engine::UiTweens::Fill(*fill, 1.0f, timeToActivateLongPress)
            .SetEase(engine::Ease::Linear)
            .OnComplete([box = container] {
                if (engine::GameObject* shown = box.Get()) shown->SetActive(false);
            });
    }
    if (engine::GameObject* box = container.Get()) {
        box->transform().SetPosition({x + offsetX, y + offsetY, 0.0f});
        box->SetActive(true);
    }
    // The focus after the highlight lives on the board view, so Hide does not withdraw it.
    coDelayTime = StartRoutine(Utillib::StartDelay(timeToActivateLongPress, Callback<>(*this, [treeKey, row] {
        // isShow needs no check here, because Hide stops coDelayTime before this can run.
        if (const TreeManager* catalogue = TreeManager::Instance()) catalogue->HighLight(treeKey);
        BoardView* board = BoardView::instance.Get();
        if (board == nullptr) return;
        board->StartRoutine(Utillib::StartDelay(kFocusDelaySeconds, Callback<>(*board, [row] {
            // Both are resolved after the delay; a row destroyed in the meantime is skipped.
            BoardView* live = BoardView::instance.Get();
            BoardItemView* rowView = row.Get();
            if (live != nullptr && rowView != nullptr) live->MoverToTarget(*rowView, false);
        })));
    })));
}

void LongPress::Hide() {
    if (!isShow) return;
    // Also makes a hold still being counted end at its next check.
    isShow = false;
    if (engine::GameObject* box = container.Get()) box->SetActive(false);
    currentHoldTime = 0.0f;
    StopRoutine(coDelayTime);
    StopRoutine(coWaitToShow);
    if (engine::Image* fill = processImage.Get()) engine::Tweens::KillTarget(*fill);
}
