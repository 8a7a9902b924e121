/*
 * Instantiates an arrow under a shared container and returns its component, which still needs a
 * target from the caller.
 */
#include "gamelogic/machines/unlocking/BorderArrowFactory.h"

#include <string>

#include "engine/assets/Fields.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"

namespace shopfloor {

BorderArrow* BorderArrowFactory::CreateArrow() {
    if (!_parent) _parent = _assets.Instantiate(ArrowsContainerPath);
    engine::SceneObject* object = _assets.Instantiate(BorderArrowPath, _parent.Get());
    BorderArrow* arrow = object->GetComponent<BorderArrow>();
    // Fails with the template's name rather than returning null.
    if (!arrow)
        throw engine::AssetError(std::string("template \"") + BorderArrowPath + "\" has no BorderArrow component");
    return arrow;
}

}  // namespace shopfloor
