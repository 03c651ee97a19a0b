/*
 * Declares the call that registers the render components with a Library.
 */
#pragma once

namespace engine {

class Library;

void addRenderComponents(Library& library);

}  // namespace engine
