#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace mm {

// Draws a model in one call, posed by the scene objects that stand for its joints. What hangs on an inactive
// joint is hidden. Models without joints that look alike share one call.
class ModelRenderer : public Renderer {
public:
    const Model& Source() const { return *model; }
    // The object of that joint; throws when there is none.
    SceneObject& Joint(std::string_view name) const;

    // Both throw for a skin that the model lacks.
    void SetSkin(int index);
    void SetSkin(std::string_view name);
    int Skin() const { return skin; }

    // The parameters of this renderer alone. "_Hit" flashes it white, from 0 to 1; "_Color" tints it and, by
    // its alpha, fades it. Any other name throws.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    const Finish& Parameters() const { return finish; }

    void Draw(RenderPass& pass) const override;

private:
    friend ModelRenderer& AddModel(SceneObject& object, const Model& model);

    // Flat for a joint that is hidden or gone.
    mat4 JointMatrix(const RenderPass& pass, int joint) const;
    void DrawMesh(RenderPass& pass) const;
    void DrawTrimmings(RenderPass& pass) const;

    const Model* model = nullptr;
    std::vector<Ref<SceneObject>> joints;
    int skin = 0;
    Finish finish;
};

// Makes the model's joints below `object` and gives the object the renderer that draws them.
ModelRenderer& AddModel(SceneObject& object, std::string_view key, std::string_view skin = {});
// The same for a model that the caller keeps alive.
ModelRenderer& AddModel(SceneObject& object, const Model& model);

}  // namespace mm
