/*
 * Draws in three pipelines that share one attribute layout: position at location 0, normal at 1,
 * uv at 2 and colour at 3. kSurfaceVertex hands world position and normal on to the fragment
 * stage, and its outputs fit kSurfaceFragment as well as kProjectedShadowFragment, which ignores
 * uv and colour. The interface pair goes straight from position to clip space, while the post pair
 * reads a finished picture and needs no vertex data. The strings have no #version line, so that
 * line, and the UNLIT define where wanted, must be put in front before compiling. Uniform names
 * and array sizes are a contract with the code that sets them.
 */
#pragma once
// The renderer's GLSL sources: the surface program (lit, or unlit with UNLIT defined), the
// interface program (flat quads, text, world labels) and the post program (colour grading and
// vignette over the finished picture).

namespace engine::glsl {

// The world position is worked out once and serves lighting, fog and the clip position alike. The
// uv placement holds the offset in xy and the scale in zw, so (0.5, 0, 0.5, 1) maps u from 0..1 to
// 0.5..1. The normal is passed on unnormalised: a zero normal has to stay zero, as the fragment
// stages test its length to tell that a mesh has none. The point size takes effect when
// GL_PROGRAM_POINT_SIZE is enabled.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
uniform vec4 u_uv_placement;
uniform float u_point_size;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    v_uv = a_uv * u_uv_placement.zw + u_uv_placement.xy;
    v_color = a_color;
    gl_Position = u_view_projection * world;
    gl_PointSize = u_point_size;
}
)";

// A projector's picture cast onto a surface drawn a second time: where the picture shows a
// caster, the surface darkens towards the shadow colour. Nothing falls outside the projector's
// frustum, behind it, or on faces turned away from it.
inline constexpr const char* kProjectedShadowFragment = R"(
in vec3 v_world;
in vec3 v_normal;
uniform mat4 u_projector;           // world to the projector's clip space
uniform vec3 u_projector_towards;   // from a lit surface towards the projector (orthographic)
uniform vec3 u_projector_position;  // where the projector stands (perspective)
uniform int u_projector_orthographic;
uniform sampler2D u_picture;
uniform vec4 u_shadow;              // colour; a: the opacity at a fully covered point
out vec4 o_color;
void main() {
    vec4 clip = u_projector * vec4(v_world, 1.0);
    if (clip.w <= 0.0) discard;
    vec3 ndc = clip.xyz / clip.w;
    if (any(greaterThan(abs(ndc), vec3(1.0)))) discard;
    vec3 towards = u_projector_orthographic != 0 ? u_projector_towards : u_projector_position - v_world;
    if (dot(v_normal, v_normal) > 1e-8 && dot(v_normal, towards) <= 0.0) discard;
    float cover = texture(u_picture, ndc.xy * 0.5 + 0.5).a;
    float a = clamp(cover * u_shadow.a, 0.0, 1.0);
    if (a <= 0.0) discard;
    o_color = vec4(u_shadow.rgb, a);
}
)";

// The arrays hold 8 lights, so u_light_count must not exceed 8. A point light fades with the
// square of what is left of its reach: reach 10 at distance 5 gives 0.5, squared 0.25. A spot with
// w 0.5 fades in between cosines 0.5 and 0.6. Surfaces without a normal take a flat 0.6 of each
// light. Light (2, 1, 0.5) is scaled by 1.2 / 2 to (1.2, 0.6, 0.3), keeping its hue. Linear fog
// from 10 to 50 keeps 0.75 of the colour at distance 20; opacity is left alone.
inline constexpr const char* kSurfaceFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform int u_textured;
uniform vec3 u_ambient;
uniform int u_light_count;
uniform vec4 u_light_position[8];   // w 0: a direction towards the light; w 1: a point
uniform vec4 u_light_color[8];      // colour times intensity; a: the reach
uniform vec4 u_light_spot[8];       // the spot's direction; w: cosine of half its cone (0: all round)
uniform int u_fog_mode;             // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 u_fog;                 // start, end, density
uniform vec4 u_fog_color;
uniform vec3 u_camera_position;
out vec4 o_color;
void main() {
    vec4 base = u_color * v_color;
    if (u_textured != 0) base *= texture(u_texture, v_uv);
#ifdef UNLIT
    vec3 rgb = base.rgb;
#else
    vec3 n = normalize(v_normal);
    bool has_normal = dot(v_normal, v_normal) > 1e-8;
    vec3 light = u_ambient;
    for (int i = 0; i < u_light_count; ++i) {
        vec3 to_light;
        float falloff = 1.0;
        if (u_light_position[i].w == 0.0) {
            to_light = normalize(u_light_position[i].xyz);
        } else {
            vec3 d = u_light_position[i].xyz - v_world;
            float dist = length(d);
            to_light = d / max(dist, 1e-4);
            float reach = max(u_light_color[i].a, 1e-3);
            falloff = clamp(1.0 - dist / reach, 0.0, 1.0);
            falloff *= falloff;
            if (u_light_spot[i].w > 0.0) {
                float c = dot(-to_light, normalize(u_light_spot[i].xyz));
                falloff *= smoothstep(u_light_spot[i].w, mix(u_light_spot[i].w, 1.0, 0.2), c);
            }
        }
        float lambert = has_normal ? max(dot(n, to_light), 0.0) : 0.6;
        light += u_light_color[i].rgb * lambert * falloff;
    }
    // Where several lights add up past full strength, the excess only brightens a little, so
    // that a sunlit top keeps its colour.
    float strongest = max(light.r, max(light.g, light.b));
    if (strongest > 1.0) light *= (1.0 + (strongest - 1.0) * 0.2) / strongest;
    vec3 rgb = base.rgb * light;
#endif
    if (u_fog_mode != 0) {
        float dist = length(v_world - u_camera_position);
        float keep = 1.0;
        if (u_fog_mode == 1) keep = clamp((u_fog.y - dist) / max(u_fog.y - u_fog.x, 1e-3), 0.0, 1.0);
        else if (u_fog_mode == 2) keep = exp(-u_fog.z * dist);
        else keep = exp(-(u_fog.z * dist) * (u_fog.z * dist));
        rgb = mix(u_fog_color.rgb, rgb, keep);
    }
    o_color = vec4(rgb, base.a);
}
)";

// One matrix does the whole way to clip space, so flat canvases and labels standing in the world
// share this stage; w is kept, which gives the latter their perspective. Location 1 is skipped
// rather than reused, so that vertices laid out for the surface program can be fed in unchanged.
inline constexpr const char* kInterfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_transform * vec4(a_position, 1.0);
}
)";

// Text coverage scales opacity and leaves the colour as it is, which calls for ordinary, not
// premultiplied, blending: opacity 0.8 at coverage 0.5 gives 0.4. A picture multiplies all four
// channels, so its own transparency counts too. A mode other than 1 or 2 falls through to the flat
// colour.
inline constexpr const char* kInterfaceFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_mode;  // 0 flat colour, 1 text (the texture's red is the coverage), 2 picture
out vec4 o_color;
void main() {
    vec4 c = v_color;
    if (u_mode == 1) c.a *= texture(u_texture, v_uv).r;
    else if (u_mode == 2) c *= texture(u_texture, v_uv);
    o_color = c;
}
)";

// Vertex numbers 0, 1 and 2 give the corners (0, 0), (2, 0) and (0, 2), which land at (-1, -1),
// (3, -1) and (-1, 3) in clip space. That single triangle covers the viewport, with v_uv running
// from 0 to 1 across the visible part. It must be drawn as three vertices starting at 0; no buffer
// is read, but a core profile still needs a vertex array bound.
inline constexpr const char* kPostVertex = R"(
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Grading parameters, in order (as it is: 0, 1, 1, 0, 0, 0, 1, 1): exposure in stops, contrast
// about the middle grey, saturation, temperature (warmer above 0, cooler below), tint (greener
// above 0, more magenta below), shadow lift, midtone gamma (brighter above 1) and highlight gain.
inline constexpr const char* kPostFragment = R"(
in vec2 v_uv;
uniform sampler2D u_picture;
uniform vec4 u_region;  // x, y, width, height of the camera's area, 0..1
uniform int u_grading;
uniform float u_grade[8];
uniform int u_vignette;
uniform float u_vignette_intensity;
out vec4 o_color;
void main() {
    vec2 uv = u_region.xy + v_uv * u_region.zw;
    vec3 c = texture(u_picture, uv).rgb;
    if (u_grading != 0) {
        c *= exp2(u_grade[0]);
        c = (c - 0.5) * u_grade[1] + 0.5;
        float grey = dot(c, vec3(0.299, 0.587, 0.114));
        c = mix(vec3(grey), c, u_grade[2]);
        c *= vec3(1.0 + 0.2 * u_grade[3], 1.0 + 0.2 * u_grade[4], 1.0 - 0.2 * u_grade[3]);
        c = clamp(c, 0.0, 1.0);
        c = u_grade[5] + c * (1.0 - u_grade[5]);
        c = pow(c, vec3(1.0 / max(u_grade[6], 0.05)));
        c *= u_grade[7];
    }
    if (u_vignette != 0) {
        vec2 d = v_uv - 0.5;
        float edge = clamp(dot(d, d) * 2.0, 0.0, 1.0);
        c *= 1.0 - u_vignette_intensity * edge;
    }
    o_color = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace engine::glsl
