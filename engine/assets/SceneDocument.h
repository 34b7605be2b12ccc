#pragma once
#include <string>

namespace engine {

class Scene;

// Scenes and prefabs are JSON documents under assets/ ("Scenes/Home.json", "CatPrefabs/Kitten.json"):
//
//   {"objects": [
//     {"name": "Cat", "tag": "Cat", "layer": 8, "active": true,
//      "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//      "components": [{"type": "CatController", "speed": 3, "target": {"ref": "House/Bowl"}}],
//      "children": [ ...objects of the same form... ]},
//     {"prefab": "CatPrefabs/Kitten", "name": "Kitten2", "position": [2, 0, 0],
//      "components": [{"type": "CatController", "speed": 5}]}
//   ]}
//
// An object:
//   name        required (except on a prefab node), no '/'
//   tag         default "Untagged"         layer   0..31, default 0
//   active      default true
//   position    local [x, y, z]            rotation  local Euler degrees [x, y, z]
//   scale       local [x, y, z]            each defaults to the identity
//   components  entries {"type": <registered type name>, <field>: <value>, ...}; the type's reader
//               (ComponentFields) sets the fields; see FieldContext.h for the value forms
//   children    objects
//   prefab      a prefab resource path: this object is a fresh copy of the prefab's object, and the
//               keys written beside "prefab" override it: name, tag, layer, active and transform
//               replace the prefab's; the k-th component entry of a type sets fields on the k-th
//               such component of the prefab's top object (only the fields it names), further
//               entries add components; children are added to the prefab's own.
// No other keys are allowed, at either level. A reference {"ref": "House/Bowl"} names an object by
// its path from the document's top-level objects ("House" is one of them), using the names the
// document itself gives; references in a prefab's own fields stay inside the prefab.
//
// Loading is all or nothing: every object is built, then every field is read, and only then do
// Awake and OnEnable run. Any fault (malformed JSON, unknown key or component type, bad field value,
// unknown field, dangling reference, missing or self-nesting prefab) logs one error line per fault,
// naming the file and the object path, and leaves nothing behind.
class SceneDocument {
public:
    // Builds the document "<path>.json" as roots of `scene`. False when the document is absent
    // (logged as "<path>丢失") or faulty (see above).
    static bool Load(Scene& scene, const std::string& path);
};

// Makes SceneManager build scenes without a registered builder from "Scenes/<name>.json".
void InstallSceneDocumentLoader();

}  // namespace engine
