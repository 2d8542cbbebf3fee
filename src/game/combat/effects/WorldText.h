#pragma once
// Template support for world-space text (engine::text::TextDrawable), which the text
// engine leaves to its users:
//   { "type": "WorldText", "text": "", "worldSize": 0.8, "sizePx": 24, "font": "NotoSans",
//     "color": "#FFFFFF", "bold": true, "align": "center", "pivot": [0.5, 0.5],
//     "order": 60, "alpha": 1 }
// worldSize > 0 sizes the text in world units (it zooms with the field), else sizePx
// on screen; align is "left", "center" or "right".
void RegisterWorldTextComponent();
