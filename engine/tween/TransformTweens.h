#pragma once
// Shortcuts for the common transform tweens on the current engine's tween manager. Each
// tween is bound to the transform: it dies with it, and KillAll(&transform) stops it.
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace TesselEngine {

Tween DOMove(Transform& t, const Vector3& to, float duration);
Tween DOLocalMove(Transform& t, const Vector3& to, float duration);
// Along one axis (0 x, 1 y, 2 z); the other axes stay free for other tweens.
Tween DOMoveAxis(Transform& t, int axis, float to, float duration);
Tween DOLocalMoveAxis(Transform& t, int axis, float to, float duration);
inline Tween DOMoveX(Transform& t, float to, float d) { return DOMoveAxis(t, 0, to, d); }
inline Tween DOMoveY(Transform& t, float to, float d) { return DOMoveAxis(t, 1, to, d); }
inline Tween DOLocalMoveX(Transform& t, float to, float d) { return DOLocalMoveAxis(t, 0, to, d); }
inline Tween DOLocalMoveY(Transform& t, float to, float d) { return DOLocalMoveAxis(t, 1, to, d); }
Tween DOScale(Transform& t, const Vector3& to, float duration);
inline Tween DOScale(Transform& t, float to, float d) { return DOScale(t, Vector3(to), d); }
Tween DORotate(Transform& t, const Quaternion& to, float duration);
Tween DOLocalRotate(Transform& t, const Quaternion& to, float duration);
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.f);
// Kills the tweens bound to the transform; returns how many.
int DOKill(Transform& t, bool complete = false);

}  // namespace TesselEngine
