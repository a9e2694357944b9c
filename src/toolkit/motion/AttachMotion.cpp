/*
 * Plays flights along a road. Play fixes the road and both ends; Update then advances m_Progress,
 * counted in flights, and has the subclass's Show put its members in position through Place. A
 * single motion ends at 1, while a stream runs longer so that its last member lands too.
 */
#include "toolkit/motion/AttachMotion.h"

#include "engine/core/ScopeGuard.h"
#include "engine/core/Time.h"

namespace mm {

void BaseAttachMotion::Play() {
    if (!Road{road}.IsValid()) throw std::invalid_argument("a road has 4, 7, 10... points");
    flownRoad = road;
    m_Origin = Node().Position();
    m_Direction = target->Position() - m_Origin;
    m_Progress = 0;
    m_IsPlaying = true;
    OnPlay();
    OnStarted.Raise();
}

void BaseAttachMotion::Stop() {
    m_IsPlaying = false;
    m_Progress = 0;
}

void BaseAttachMotion::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void BaseAttachMotion::Place(SceneObject& flyer, int index, float t) const {
    flyer.SetPosition(
        attachPosition->GetPosition(index, {flownRoad, m_Origin, m_Direction}, m_MovingEase.Evaluate(t)));
    // The ease bends the position only; the animation gets the plain t.
    if (attachAnimation) attachAnimation->ProgressUpdate(flyer, t);
}

void BaseAttachMotion::Update() {
    if (!m_IsPlaying) return;
    const float seconds = m_UpdateMode == UpdateMode::Scaled ? Time::Delta() : Time::RealDelta();
    const float end = EndProgress();
    m_Progress = m_Duration > 0 ? std::min(end, m_Progress + seconds / m_Duration) : end;
    // Otherwise a Show that throws would be called again in the next frame.
    ScopeGuard stopIfThrown([this] { Stop(); });
    // Before the completion, whose listeners may hide the motion or play it again.
    Show(m_Progress);
    stopIfThrown.Dismiss();
    // A listener of OnFlyTarget may have stopped or replayed the motion during Show; m_Progress is
    // then 0 and nothing completes.
    if (m_Progress < end) return;

    // Cleared first, so that a listener's Play is not undone here.
    m_IsPlaying = false;
    OnCompleted.Raise();
    if (m_DisableOnCompleted) Node().SetActive(false);
}

void MultiAttachMotion::OnPlay() {
    attachPosition->OnPlay(member.size());
    for (int i = 0; const Ref<SceneObject>& flyer : member)
        flyer->SetActive(i++ < activeCount);
    m_FlyTarget = false;
}

float MultiAttachMotion::EndProgress() const {
    return 1 + m_DelayTime * static_cast<float>(std::max(0, FlyingCount() - 1));
}

void MultiAttachMotion::Show(float progress) {
    // At progress 1 with a delay of 0.2, member 2 is at 0.6. The clamp holds waiting members at
    // the start and landed ones at the end.
    for (int i = 0; i < FlyingCount(); ++i)
        Place(*member[static_cast<size_t>(i)], i, Clamp01(progress - m_DelayTime * static_cast<float>(i)));
    if (progress >= 1 && !std::exchange(m_FlyTarget, true)) OnFlyTarget.Raise();
}

}  // namespace mm
