// The classic and flat faces: bevels, thin edges, the hover highlight, the
// picture-only and see-through faces and the oval.
#include "button/colors.h"
#include "button/facet_button.h"

namespace mw::button {

void FacetButton::DrawClassicFace(Look look) {
  const DerivedColors& c = c_;
  const int W = st_.buttonWidth, H = st_.buttonHeight;
  const bool up = look == Look::Up, down = look == Look::Down, disabled = look == Look::Disabled;
  const bool over = st_.isOver;

  switch (s_.buttonType) {
    case FramedRaised:
      // A dark frame around a two-ring bevel set one pixel in.
      if (up) DrawCaptionUp();
      if (down) DrawCaption(CaptionDown);
      if (disabled) DrawCaption(CaptionEmbossed);
      if (down) {
        DrawBevel(c.shadowColor, c.highlightColor, c.shadowColor, c.highlightColor, -1, false);
      } else {
        DrawBevel(c.highlightColor, c.shadowColor, c.highlightColor, c.shadowColor, -1, false);
      }
      DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
      if (!disabled) DrawFocusFrame();
      break;

    case Standard3D: {
      // The default button (with the focus frame allowed) gets a dark frame
      // around it; without that marking there is never a focus frame.
      const bool asDefault = s_.showFocusRect && MarkedDefault();
      if (up) {
        DrawCaptionUp();
        DrawBevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, asDefault ? -1 : 0, false);
        if (asDefault) {
          DrawFocusFrame();
          DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
        }
      } else if (down) {
        DrawCaption(CaptionDown);
        if (asDefault) {
          DrawRectangle(0, 0, W, H, c.darkShadowColor, true);
          DrawRectangle(1, 1, W - 2, H - 2, c.shadowColor, true);
          DrawFocusFrame();
        } else {
          DrawBevel(c.darkShadowColor, c.highlightColor, c.shadowColor, c.lightColor, 0, false);
        }
      } else {
        DrawCaption(CaptionEmbossed);
        DrawBevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0, false);
      }
      break;
    }

    case Soft3D: {
      // Two rings without a dark edge.
      const Rgb soft = ShiftColor(c.lightColor, 8);
      if (up) DrawCaptionUp();
      if (down) DrawCaption(CaptionDown);
      if (disabled) DrawCaption(CaptionGreyed);
      if (down) {
        DrawBevel(c.shadowColor, soft, c.shadowColor, soft, 0, false);
      } else {
        DrawBevel(soft, c.shadowColor, soft, c.shadowColor, 0, false);
      }
      if (!disabled) DrawFocusFrame();
      break;
    }

    case ThinRaised:
    case HoverThin:
      // A one-pixel edge: always (ThinRaised), or only under the mouse
      // (HoverThin, which shows no edge at all when disabled).
      if (up) {
        DrawCaptionUp();
        if (s_.buttonType == ThinRaised || over) DrawBevel(c.highlightColor, c.shadowColor, 0, 0, 0, true);
        DrawFocusFrame();
      } else if (down) {
        DrawCaption(CaptionDown);
        DrawBevel(c.shadowColor, c.highlightColor, 0, 0, 0, true);
        DrawFocusFrame();
      } else {
        DrawCaption(CaptionEmbossed);
        if (s_.buttonType == ThinRaised) DrawBevel(c.highlightColor, c.shadowColor, 0, 0, 0, true);
      }
      break;

    case HoverRaised:
      // Flat until the mouse is over it, then a full 3D bevel.
      if (up) {
        DrawCaptionUp();
        if (over) DrawBevel(c.highlightColor, c.darkShadowColor, c.lightColor, c.shadowColor, 0, false);
        DrawFocusFrame();
      } else if (down) {
        DrawCaption(CaptionDown);
        DrawBevel(c.darkShadowColor, c.highlightColor, c.shadowColor, c.lightColor, 0, false);
        DrawFocusFrame();
      } else {
        DrawCaption(CaptionEmbossed);
      }
      break;

    case HoverHighlight:
      // Flat; hovering fills and frames it in the selection tints. Pressed
      // with the mouse elsewhere (from the keyboard): the frame, no fill.
      if (up) {
        if (over) DrawRectangle(1, 1, W, H, c.hoverFillColor, false);
        DrawCaptionUp();
        if (over) DrawRectangle(0, 0, W, H, c.hoverFrameColor, true);
        DrawFocusFrame();
      } else if (down) {
        if (over) {
          const Rgb pressed = s_.colorScheme == CustomColors ? ShiftColor(c.hoverFillColor, -32)
                                                             : LightenColor(c.hoverFrameColor, 128);
          DrawRectangle(0, 0, W, H, pressed, false);
        }
        DrawCaption(CaptionDown);
        DrawRectangle(0, 0, W, H, c.hoverFrameColor, true);
        DrawFocusFrame();
      } else {
        DrawCaption(CaptionGreyed);
      }
      break;

    case PictureOnly:
      // The face colour and the picture only, in every look.
      break;

    case Transparent:
      // The parent's own pixels as the face. Before the first capture
      // (switched to this type after the button was shown) there are none:
      // the face colour shows.
      if (st_.background) canvas_.WritePixels(0, 0, *st_.background);
      if (up) {
        DrawCaptionUp();
        DrawFocusFrame();
      } else if (down) {
        DrawCaption(CaptionDown);
        DrawFocusFrame();
      } else {
        DrawCaption(CaptionEmbossed);
      }
      break;

    case Oval:
      // An ellipse filling the client area; its outline shows only while
      // hovered; never a focus frame.
      if (up) {
        DrawOval(0, 0, W, H, over ? c.shadowColor : c.faceColor, c.faceColor);
        DrawCaptionUp();
      } else if (down) {
        DrawOval(0, 0, W, H, c.darkShadowColor, ShiftColor(c.faceColor, -32));
        DrawCaption(CaptionDown);
      } else {
        DrawCaption(CaptionEmbossed);
      }
      break;

    default: break;
  }
}

}  // namespace mw::button
