/*
 * Plays a toast in which a mission's bar grows from its old progress to its new one.
 */
#include "Game/Scripts/Missions/MissionProgressNotification.h"

#include "Corvane/Model/Missions.h"
#include "Game/Scripts/Missions/MissionShare.h"
#include "Game/Scripts/Util/UI/UIExtensions.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

constexpr float SlideDistance = 120;
// The second cycle rewinds the first, so one setting brings the toast in and takes it out again.
const TweenSettings InAndOut{.duration = 0.5f, .endDelay = 2, .cycles = 2, .mode = CycleMode::Rewind};
// The delay of 0.7 outlasts the slide of 0.5, so the bar starts to grow once the toast is at rest.
const TweenSettings Advance{.duration = 0.5f, .delay = 0.7f};

} // namespace

void MissionProgressNotification::Show() {
    const Missions::MissionList updated = Missions::UpdatedList();
    if (updated.empty()) {
        return;
    }
    const Missions::Mission& mission = *updated.front();
    title->SetString(mission.Title);
    UIExtensions::SetSizeDelta(progressBar, progressBarMaxWidth * MissionShare(mission.OldProgress, mission.Total));
    const Vec2 advanced{progressBarMaxWidth * MissionShare(mission.Progress, mission.Total),
                        progressBar->SizeDelta().y};

    // A toast still running would drive the same widgets as the new one.
    _sequence.Stop();
    _sequence = Sequence::Create(this)
                    .Chain(Tween::Alpha(canvasGroup, 1, InAndOut).From(0))
                    .Group(Tween::AnchoredPositionX(container, 0, InAndOut).From(SlideDistance))
                    .Group(Tween::SizeDelta(progressBar, advanced, Advance));
    for (const auto& image : {containerImage, progressBarBgImage, progressBarImage}) {
        image->SetTint(goldenYellow);
        if (mission.Progress >= mission.Total) {
            _sequence.Group(Tween::Tint(image, brightGreen, Advance));
        }
    }

    // Comes last, because the starting width above needs the old value. Missions after the first
    // are levelled too, without a toast of their own.
    for (const auto& seen : updated) {
        seen->OldProgress = seen->Progress;
    }
}
