// The classic and flat faces: bevels, thin edges, the hover highlight, the
// picture-only and see-through faces and the oval.
#include "button/colors.h"
#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {
namespace {

// A one-pixel edge: always, or only under the mouse (and then none at all
// when disabled).
void DrawThinFace(FacetButton& b, FaceLook look, bool alwaysEdged) {
  const DerivedColors& c = b.Colors();
  if (look == FaceLook::Up) {
    b.DrawCaptionUp();
    if (alwaysEdged || b.State().isOver) b.DrawBevel(c.highlightColor, c.shadowColor, 0, 0, 0, true);
    b.DrawFocusFrame();
  } else if (look == FaceLook::Down) {
    b.DrawCaption(CaptionDown);
    b.DrawBevel(c.shadowColor, c.highlightColor, 0, 0, 0, true);
    b.DrawFocusFrame();
  } else {
    b.DrawCaption(CaptionEmbossed);
    if (alwaysEdged) b.DrawBevel(c.highlightColor, c.shadowColor, 0, 0, 0, true);
  }
}

}  // namespace

void DrawFramedRaisedFace(FacetButton& b, FaceLook look) {
  // A dark frame around a two-ring bevel set one pixel in.
  const DerivedColors& c = b.Colors();
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  const bool up = look == FaceLook::Up, down = look == FaceLook::Down, disabled = look == FaceLook::Disabled;
  if (up) b.DrawCaptionUp();
  if (down) b.DrawCaption(CaptionDown);
  if (disabled) b.DrawCaption(CaptionEmbossed);
  if (down) {
    b.DrawBevel(c.shadowColor, c.highlightColor, c.shadowColor, c.highlightColor, -1, false);
  } else {
    b.DrawBevel(c.highlightColor, c.shadowColor, c.highlightColor, c.shadowColor, -1, false);
  }
  b.DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
  if (!disabled) b.DrawFocusFrame();
}

void DrawStandard3DFace(FacetButton& b, FaceLook look) {
  // The default button (with the focus frame allowed) gets a dark frame
  // around it; without that marking there is never a focus frame.
  const DerivedColors& c = b.Colors();
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  const bool asDefault = b.Settings().showFocusRect && b.MarkedDefault();
  if (look == FaceLook::Up) {
    b.DrawCaptionUp();
    b.DrawBevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, asDefault ? -1 : 0, false);
    if (asDefault) {
      b.DrawFocusFrame();
      b.DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
    }
  } else if (look == FaceLook::Down) {
    b.DrawCaption(CaptionDown);
    if (asDefault) {
      b.DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
      b.DrawRectangle(1, 1, W - 2, H - 2, c.shadowColor, true);
      b.DrawFocusFrame();
    } else {
      b.DrawBevel(c.darkShadowColor, c.highlightColor, c.shadowColor, c.lightColor, 0, false);
    }
  } else {
    b.DrawCaption(CaptionEmbossed);
    b.DrawBevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0, false);
  }
}

void DrawSoft3DFace(FacetButton& b, FaceLook look) {
  // Two rings without a dark edge.
  const DerivedColors& c = b.Colors();
  const Rgb soft = b.ShiftColor(c.lightColor, 8);
  if (look == FaceLook::Up) b.DrawCaptionUp();
  if (look == FaceLook::Down) b.DrawCaption(CaptionDown);
  if (look == FaceLook::Disabled) b.DrawCaption(CaptionGreyed);
  if (look == FaceLook::Down) {
    b.DrawBevel(c.shadowColor, soft, c.shadowColor, soft, 0, false);
  } else {
    b.DrawBevel(soft, c.shadowColor, soft, c.shadowColor, 0, false);
  }
  if (look != FaceLook::Disabled) b.DrawFocusFrame();
}

void DrawThinRaisedFace(FacetButton& b, FaceLook look) { DrawThinFace(b, look, true); }

void DrawHoverThinFace(FacetButton& b, FaceLook look) { DrawThinFace(b, look, false); }

void DrawHoverRaisedFace(FacetButton& b, FaceLook look) {
  // Flat until the mouse is over it, then a full 3D bevel.
  const DerivedColors& c = b.Colors();
  if (look == FaceLook::Up) {
    b.DrawCaptionUp();
    if (b.State().isOver) {
      b.DrawBevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0, false);
    }
    b.DrawFocusFrame();
  } else if (look == FaceLook::Down) {
    b.DrawCaption(CaptionDown);
    b.DrawBevel(c.darkShadowColor, c.highlightColor, c.shadowColor, c.lightColor, 0, false);
    b.DrawFocusFrame();
  } else {
    b.DrawCaption(CaptionEmbossed);
  }
}

void DrawHoverHighlightFace(FacetButton& b, FaceLook look) {
  // Flat; hovering fills and frames it in the selection tints. Pressed
  // with the mouse elsewhere (from the keyboard): the frame, no fill.
  const DerivedColors& c = b.Colors();
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  const bool over = b.State().isOver;
  if (look == FaceLook::Up) {
    if (over) b.DrawRectangle(1, 1, W, H, c.hoverFillColor, false);
    b.DrawCaptionUp();
    if (over) b.DrawRectangle(0, 0, W, H, c.hoverFrameColor, true);
    b.DrawFocusFrame();
  } else if (look == FaceLook::Down) {
    if (over) {
      const Rgb pressed = b.Settings().colorScheme == CustomColors ? b.ShiftColor(c.hoverFillColor, -32)
                                                                   : LightenColor(c.hoverFrameColor, 128);
      b.DrawRectangle(0, 0, W, H, pressed, false);
    }
    b.DrawCaption(CaptionDown);
    b.DrawRectangle(0, 0, W, H, c.hoverFrameColor, true);
    b.DrawFocusFrame();
  } else {
    b.DrawCaption(CaptionGreyed);
  }
}

void DrawPictureOnlyFace(FacetButton&, FaceLook) {
  // The face colour and the picture only, in every look.
}

void DrawTransparentFace(FacetButton& b, FaceLook look) {
  // The parent's own pixels as the face. Before the first capture
  // (switched to this type after the button was shown) there are none:
  // the face colour shows.
  if (b.State().background) b.Surface().WritePixels(0, 0, *b.State().background);
  if (look == FaceLook::Up) {
    b.DrawCaptionUp();
    b.DrawFocusFrame();
  } else if (look == FaceLook::Down) {
    b.DrawCaption(CaptionDown);
    b.DrawFocusFrame();
  } else {
    b.DrawCaption(CaptionEmbossed);
  }
}

void DrawOvalFace(FacetButton& b, FaceLook look) {
  // An ellipse filling the client area; its outline shows only while
  // hovered; never a focus frame.
  const DerivedColors& c = b.Colors();
  const int W = b.State().buttonWidth, H = b.State().buttonHeight;
  if (look == FaceLook::Up) {
    b.DrawOval(0, 0, W, H, b.State().isOver ? c.shadowColor : c.faceColor, c.faceColor);
    b.DrawCaptionUp();
  } else if (look == FaceLook::Down) {
    b.DrawOval(0, 0, W, H, c.darkShadowColor, b.ShiftColor(c.faceColor, -32));
    b.DrawCaption(CaptionDown);
  } else {
    b.DrawCaption(CaptionEmbossed);
  }
}

}  // namespace mw::button
