/*
 * Runs a tween from 1 to 0 that writes its value as alpha into the mesh's vertex colours. At the
 * end the object is switched off, and OnDisable does the destroying.
 */
#include "game/props/SpriteFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void SpriteFader::Start() {
  MeshFilter = GetComponent<engine::MeshFilter>();
  if (!MeshFilter)
    Log::Error("SpriteFader: " + gameObject()->name() +
               " has no mesh to fade; it is removed when the fade's time is up");
  // The tween belongs to this component and ends with it.
  Tweens::To(
      this, [] { return 1.0f; }, [this](float f) { Fade(f); }, 0, 0.8f)
      ->OnComplete([self = Ref<SpriteFader>(this)] {
        if (self) self->gameObject()->SetActive(false);
      });
}

void SpriteFader::OnDisable() { Object::Destroy(gameObject()); }

void SpriteFader::Fade(float f) {
  if (!MeshFilter) return;
  Mesh& mesh = MeshFilter->mesh;
  colors = mesh.colors;
  // resize leaves existing colours as they are and adds white for the rest, so the mesh has one
  // colour per vertex.
  colors.resize(mesh.vertices.size(), Color::white());
  for (Color& c : colors) c.a = f;
  mesh.colors = colors;
}
