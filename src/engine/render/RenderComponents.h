#pragma once
// Template (prefab) support for the render components. Types and fields:
//   "Sprite":    sprite (required), size [w,h], pivot [x,y], order, tint "#RRGGBB[AA]",
//                alpha, flipX, flipY, visible
//   "Line":      points [[x,y],...], worldSpace, width, color, order, dotted, dotRadius
//   "Trail":     time, startWidth, endWidth, startColor, endColor, minDistance,
//                emitting, order
//   "Particles": lifetime, speed [min,max], direction, spread, gravity [x,y],
//                size [start,end], startColor, endColor, sprite, burst, rate,
//                maxParticles, playOnStart, order
// Every field but Sprite's "sprite" is optional. A field of the wrong kind is logged
// with the template's file and keeps its default.
namespace engine {

void RegisterRenderComponents();

}  // namespace engine
