/*
 * Renders a depth map through the object's camera and publishes it with the values needed to
 * sample it. Enabling and regaining focus only set flags and prepare the texture; late_step then
 * runs Render, which draws the depth, writes this camera's slot, uploads the kind's shared arrays
 * and refreshes the preview. When an earlier camera leaves, SlotMoved repeats the publishing at
 * the new slot without a new render. The kind's limit has to be set before its arrays are first
 * used.
 */
#include "game/world/global_shadow_camera.h"

#include <algorithm>
#include <string>

#include "engine/core/missing.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_registry.h"
#include "game/world/light_values.h"

namespace {

// Halves each axis and then adds 0.5 through the last column: -1 becomes 0, 0 becomes 0.5 and 1
// becomes 1.
engine::Mat4 BiasMatrix() {
    engine::Mat4 m(0.5f);
    m[3] = engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return m;
}

}  // namespace

GlobalShadowCamera::GlobalShadowCamera() : biasMatrix(BiasMatrix()) {}

// Reads the limit that on_enable has lowered to five; made any earlier, the arrays would get the
// registry's default of 25 entries.
GlobalShadowCamera::Arrays::Arrays(engine::World& world) {
    const auto n = static_cast<std::size_t>(KindRegistry(world).maxCount);
    shadowMatrices.assign(n, engine::Mat4(0.0f));
    viewMatrices.assign(n, engine::Mat4(0.0f));
    clipRanges.assign(n, engine::Vec4(0.0f));
    biases.assign(n, 0.0f);
    colors.assign(n, engine::Vec4(0.0f));
}

// --- Lifecycle ---------------------------------------------------------------------------------

void GlobalShadowCamera::on_enable() {
    // Five at most, set before anything else of the kind is touched.
    KindRegistry(world()).maxCount = kindMaximum;
    dirty = true;
    Register(countName);
    // Only requests the render; late_step carries it out, because the depth shader is not looked
    // up until on_start.
    renderPending = true;
    EnsureShadowMapTexture();
}

void GlobalShadowCamera::on_start() {
    depthShader = world().service<engine::ShaderRegistry>().find(shadowDepthShaderName);
    if (!depthShader) world().log().error(std::string(depthShaderMissingMessage) + std::string(shadowDepthShaderName));
    InitShadowMappingCamera();
}

void GlobalShadowCamera::InitShadowMappingCamera() {
    // Looks the camera up once; on_start and WriteSlot both call this, and whichever comes first
    // does the work.
    if (!shadowCamera) shadowCamera = get_component<engine::Camera>();
}

void GlobalShadowCamera::late_step() {
    if (renderPending || updateEveryFrame || dirty) Render();
}

void GlobalShadowCamera::on_application_focus(bool focused) {
    if (!focused || !is_active_and_enabled()) return;
    renderPending = true;
    EnsureShadowMapTexture();
}

void GlobalShadowCamera::on_disable() {
    // Later cameras move down inside this call, each publishing its entries again through
    // SlotMoved.
    Unregister(countName);
    ReleaseDepthTexture();
}

// `slot` already holds the new index, so WriteSlot fills the new place before the old one is
// zeroed. With slots 0, 1 and 2, when 0 leaves, 1 moves to 0 and clears 1, then 2 moves to 1 and
// clears 2. The kind's lock is held and is not recursive, so nothing called here may register or
// unregister a camera of this kind.
void GlobalShadowCamera::SlotMoved(int newSlot, int oldSlot) {
    (void)newSlot;
    WriteSlot();
    UpdatePreviewQuad();
    ClearSlot(oldSlot);
}

// --- The render --------------------------------------------------------------------------------

void GlobalShadowCamera::ReportSkip(const std::string& reason) {
    // The insert succeeds once per distinct reason, so a skip repeated every frame logs a single
    // warning for this camera.
    if (reported.insert(reason).second)
        world().log().warning("shadow camera on '" + object().name() + "' skips its render: " + reason);
}

// Without a depth texture a render would draw the replacement-shaded view onto the screen, and
// without the depth shader a plain view into the depth texture: neither is rendered. A camera
// refused by a full kind has no slot to publish to.
void GlobalShadowCamera::Render() {
    // Both requests are dropped before the checks, so a skipped render is not retried each frame;
    // it waits for the next enable or focus, unless updateEveryFrame is set.
    renderPending = false;
    dirty = false;
    if (!registered) return;
    if (!depthTexture) return ReportSkip("no depth texture");
    if (!depthShader) return ReportSkip("no depth shader");
    engine::Camera& camera = *shadowCamera;
    camera.near_clip = 0.0f;
    camera.rendering_path = engine::RenderingPath::VertexLit;
    camera.set_enabled(false);
    camera.orthographic = true;
    camera.target_texture = depthTexture;
    camera.set_aspect(1.0f);
    camera.depth_texture_mode = 0;
    camera.render_with_shader(depthShader, shadowReplacementTag);
    camera.target_texture = nullptr;
    // Comes after the settings above, because the published projection depends on the near clip,
    // the orthographic mode and the aspect.
    WriteSlot();
    UpdatePreviewQuad();
}

// --- The published values ----------------------------------------------------------------------

void GlobalShadowCamera::WriteSlot() {
    if (!registered) return;
    // A slot can move before this camera's start.
    InitShadowMappingCamera();
    Arrays& a = KindArrays(world());
    const engine::Camera& camera = *shadowCamera;
    const engine::Mat4 view = camera.world_to_camera_matrix();
    // Applied from right to left: world to camera space, then to clip space, then to the 0..1
    // range used for the texture lookup.
    engine::at(a.shadowMatrices, slot) = biasMatrix * camera.projection_matrix() * view;
    engine::at(a.viewMatrices, slot) = view;
    engine::at(a.clipRanges, slot) = engine::Vec4(camera.far_clip + farOffset, camera.near_clip, 0.0f, 0.0f);
    // The default of 1.2 is published as 0.00012.
    engine::at(a.biases, slot) = depthBias * 0.0001f;
    engine::at(a.colors, slot) = LightValues::AsVector(shadowColor);
    PublishShadowGlobals();
}

void GlobalShadowCamera::PublishShadowGlobals() {
    // Slot 2 publishes as "global_shadow_texture_2", so a camera that changes slot has to publish
    // its texture again under the new name.
    world().service<engine::ShaderGlobals>().set_texture(std::string(shadowTexturePrefix) + std::to_string(slot),
                                                         depthTexture);
    UploadArrays();
}

// Takes an index instead of using `slot`, which by the time of a move already names the new place.
void GlobalShadowCamera::ClearSlot(int at) {
    Arrays& a = KindArrays(world());
    engine::at(a.shadowMatrices, at) = engine::Mat4(0.0f);
    engine::at(a.viewMatrices, at) = engine::Mat4(0.0f);
    engine::at(a.clipRanges, at) = engine::Vec4(0.0f);
    engine::at(a.biases, at) = 0.0f;
    engine::at(a.colors, at) = engine::Vec4(0.0f);
    UploadArrays();
}

void GlobalShadowCamera::UploadArrays() {
    const Arrays& a = KindArrays(world());
    auto& globals = world().service<engine::ShaderGlobals>();
    globals.set_matrix_array(shadowMatricesName, a.shadowMatrices);
    globals.set_matrix_array(shadowViewMatricesName, a.viewMatrices);
    globals.set_vector_array(shadowClipRangesName, a.clipRanges);
    globals.set_float_array(shadowBiasesName, a.biases);
    globals.set_vector_array(shadowColorsName, a.colors);
}

// --- The depth texture -------------------------------------------------------------------------

// The memory is compared in megabytes with the resolution in texels, as the devices' memory and
// their shadow maps happen to scale alike.
int GlobalShadowCamera::ChooseShadowMapSize() const {
    const engine::DeviceInfo& device = world().device();
    int size = resolution;
    // With 4096 asked for, 3000 MB gives 2048 and 1500 MB gives 1024, while 4096 MB or more keeps
    // 4096. The device's texture limit is applied last and can lower any of these.
    if (device.system_memory_mb < resolution)
        size = device.system_memory_mb >= 8192 ? 4096 : device.system_memory_mb >= 2048 ? 2048 : 1024;
    return std::min(size, device.max_texture_size);
}

// Runs on enable and on focus, so a changed `resolution` takes effect only then. A texture of the
// right width is kept.
void GlobalShadowCamera::EnsureShadowMapTexture() {
    const int size = ChooseShadowMapSize();
    if (depthTexture && depthTexture->width == size) return;
    // With no texture made so far, depthTexture stays null and Render skips with its own reason.
    if (!world().device().supports_depth_textures) {
        world().log().warning(std::string(depthFormatUnsupportedMessage) + object().name());
        return;
    }
    if (depthTexture) depthTexture->release();
    depthTexture = std::make_shared<engine::RenderTexture>(size, size, 24, engine::TextureFormat::Depth);
    depthTexture->mip_maps = false;
    depthTexture->name = object().name() + " shadow map";
    depthTexture->create();
    depthTexture->saved = false;
}

void GlobalShadowCamera::ReleaseDepthTexture() {
    if (depthTexture) depthTexture->release();
}

// --- The preview quad --------------------------------------------------------------------------

void GlobalShadowCamera::UpdatePreviewQuad() {
    if (!showPreview) {
        if (previewObject) world().destroy_immediate(*previewObject);
        previewObject.reset();
        // Matches are gathered first, since destroying a child while walking the child list would
        // change that list.
        std::vector<engine::Object*> named;
        for (engine::Object* child : object().children())
            if (child->name() == shadowPreviewObjectName) named.push_back(child);
        for (engine::Object* child : named) world().destroy_immediate(*child);
        return;
    }
    // Searches by name on each call, so an existing quad is reused instead of a second one being
    // added.
    previewObject.reset();
    for (engine::Object* child : object().children())
        if (child->name() == shadowPreviewObjectName) {
            previewObject = child;
            break;
        }
    if (!previewObject) {
        engine::Object& quad = engine::create_primitive(world(), engine::PrimitiveShape::Quad,
                                                        std::string(shadowPreviewObjectName), &object());
        // Ten units along the world's up, not the camera's, whichever way the camera faces.
        quad.transform().set_position(transform().position() + engine::kUp * 10.0f);
        quad.transform().set_rotation(engine::euler(0.0f, 0.0f, -1.0f));
        quad.transform().set_local_scale(quad.transform().local_scale() * 10.0f);
        if (previewMaterial) quad.get_component<engine::Renderer>()->set_shared_material(previewMaterial);
        previewObject = quad;
    }
    // The material is made at first need and kept, so a quad created after the preview was
    // switched off and on gets the same one.
    if (!previewMaterial) {
        previewMaterial = engine::Material::make(world().service<engine::ShaderRegistry>().find(shadowPreviewShaderName),
                                                 std::string(shadowPreviewObjectName));
        previewObject->get_component<engine::Renderer>()->set_shared_material(previewMaterial);
    }
    // Set on each call, because EnsureShadowMapTexture may have replaced the texture since the
    // last one.
    previewMaterial->set_main_texture(depthTexture);
}
