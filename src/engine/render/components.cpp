/*
 * Registers the components of the render folder with a library, each under a name of its own.
 */
#include "engine/render/components.h"

#include "engine/content/library.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/scenery.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {

void addRenderComponents(Library& library) {
    // The names are plain strings, so renaming a class leaves the name it is registered under as
    // it was.
    library.addComponent<Camera>("Camera");
    library.addComponent<MeshRenderer>("MeshRenderer");
    library.addComponent<Particles>("Particles");
    library.addComponent<Scenery>("Scenery");
    library.addComponent<Sky>("Sky");
    library.addComponent<SpriteRenderer>("SpriteRenderer");
    library.addComponent<TextMesh>("TextMesh");
}

}  // namespace engine
