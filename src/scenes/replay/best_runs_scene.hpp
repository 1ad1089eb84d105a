#pragma once
// The best run of each mode and stage, each one a press away from its replay.
namespace hx {

class Scene;
void buildBestRunsScene(Scene& s);

}  // namespace hx
