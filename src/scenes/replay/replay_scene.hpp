#pragma once
// The replay screen: the run plays on its own engine under a strip of controls.
namespace hx {

class Scene;
void buildReplayScene(Scene& s);

}  // namespace hx
