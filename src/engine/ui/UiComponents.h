#pragma once
// Template (prefab) support for the UI. RegisterUiComponents() registers these types;
// every field is optional, and a field of the wrong kind is logged with the template's
// file and keeps its default. Vectors are [x, y]; colours "#RRGGBB[AA]"; borders and
// paddings [left, bottom, right, top] or one number for all four. Paths name objects
// below the component's own object ("Fill Area/Fill"); they are looked up when used,
// so they may name children that come later in the template.
//
//   "RectTransform": anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
//        (alias "size"), offsetMin, offsetMax (after inset), inset [l,b,r,t]
//        (stretch over the parent with these margins), move [dx, dy] (added to the
//        position after everything else: a drop-shadow copy), anchors: a preset —
//        "center" "top" "bottom" "left" "right" "top-left" "top-right" "bottom-left"
//        "bottom-right" "stretch" "top-stretch" "middle-stretch" "bottom-stretch"
//        "stretch-left" "stretch-center" "stretch-right" (set before the vectors)
//   "Canvas": referenceResolution, match (0 width .. 1 height), scaleMode
//        ("scale-with-screen" | "constant"), scaleFactor, sortOrder, overrideSorting
//   "CanvasGroup": alpha, interactable, blocksRaycasts
//   "RectMask": (no fields) clips children to this rect, for drawing and touches
//   "Image": sprite, color, alpha, preserveAspect, imageType ("simple" | "sliced" |
//        "filled"; a border alone means "sliced"), border, pixelsPerUnit,
//        fillMethod ("horizontal" | "vertical" | "radial"), fillOrigin ("left" |
//        "right" | "bottom" | "top"), fillAmount, fillClockwise, raycastTarget, enabled
//   "Text": text, font, size, color, alpha, bold, align ("left" | "center" | "right"),
//        valign ("top" | "middle" | "bottom"), wrap, bestFit, minSize, maxSize,
//        lineSpacing, clip, richText, raycastTarget, enabled (sizes in canvas units)
//   Selectables ("Button", "Toggle", "Slider", "InputField") share: interactable,
//        transition ("none" | "tint" | "sprite"), normalColor, pressedColor,
//        disabledColor, pressedSprite, disabledSprite, target (path of the Image
//        that shows the states; default: the object's own), clickSound
//   "Button": the shared fields
//   "Toggle": isOn, checkmark (path)
//   "Slider": min, max, value, wholeNumbers, direction ("left-to-right" |
//        "right-to-left" | "bottom-to-top" | "top-to-bottom"), fill (path), handle (path)
//   "InputField": text, textComponent (path, default "Text"), placeholder (path,
//        default "Placeholder"), characterLimit (code points), caretColor, caretWidth
//   "AspectRatioFitter": mode ("width-controls-height" | "height-controls-width" |
//        "fit-in-parent" | "envelope-parent" | "none"), aspect (width / height)
//   "ScrollView": content (path, default "Viewport/Content"), viewport (path,
//        default "Viewport"), horizontal, vertical, inertia, decelerationRate,
//        scrollSensitivity, scrollbarHandle (path of a handle inside a bar track)
//   "RecyclingList": cellSize, spacing ([x, y] or one number along the axis),
//        padding, columns (0: as many as fit), row (an object description),
//        rowTemplate (a template name); needs a ScrollView on the same object
//   "PanelAnimator": clips { NAME: { effect ("scale-pop" | "fade" | "slide-left" |
//        "slide-right" | "slide-top" | "slide-bottom"), duration, closing,
//        hideOnEnd (default: closing) } }; "open" and "close" exist unless replaced
namespace engine::ui {

void RegisterUiComponents();

}  // namespace engine::ui
