/*
 * Draws a sheet showing every button look from Looks() in each of eleven rows of states, one
 * column per look, with the type numbers above and the row names at the left. Each cell gets a
 * fresh FacetButton on its own canvas. It is set up for its row, painted, and then copied onto the
 * sheet through its window shape. Lay computes the sheet size and cell places once for both
 * DrawGallerySheet and GalleryCells, so the listed rectangles match the drawn ones.
 */
#include "button/gallery.h"

#include <span>
#include <string>
#include <vector>

#include "button/facet_button.h"
#include "button/looks.h"

namespace mw::button {
namespace {

// Rows with the picture above or below the caption use kTallH; all other rows use kCellH.
constexpr int kCellW = 75, kCellH = 23, kTallH = 40;  // picture above or below: taller
constexpr int kGap = 8, kLabelW = 70, kHeaderH = 18;
constexpr platform::Rgb kBackground = 0xC8D0D4, kLabelColour = 0x202020;

// The order is load-bearing: WithPicture tests r >= PicLeft, DrawCell turns the last four rows
// into picture positions by subtracting PicLeft, and kRowNames is indexed by the same order.
enum class Row { Up, Hover, Down, Disabled, Focused, Default, Checked, PicLeft, PicRight, PicTop, PicBottom };
constexpr Row kRows[] = {Row::Up,      Row::Hover,   Row::Down,    Row::Disabled, Row::Focused,  Row::Default,
                         Row::Checked, Row::PicLeft, Row::PicRight, Row::PicTop,  Row::PicBottom};
const char* const kRowNames[] = {"up",      "hover",        "down",          "disabled",
                                 "focused", "default",      "checked",       "picture left",
                                 "picture right", "picture top", "picture bottom"};

bool Tall(Row r) { return r == Row::PicTop || r == Row::PicBottom; }
bool WithPicture(Row r) { return r >= Row::PicLeft; }

// A container that marks its button as default on request and shows the
// sheet behind it.
class GallerySite final : public ButtonSite {
 public:
  // x and y are the cell's place on the sheet, so ParentPixels hands the button whatever the sheet
  // already holds under it.
  GallerySite(platform::Canvas& sheet, int x, int y, bool asDefault) : sheet_(sheet), x_(x), y_(y), default_(asDefault) {}
  bool DisplayAsDefault() const override { return default_; }
  std::optional<platform::PixelRows> ParentPixels(int w, int h) override { return sheet_.ReadPixels(x_, y_, w, h); }

 private:
  platform::Canvas& sheet_;
  int x_, y_;
  bool default_;
};

// A small note on a mask-coloured ground: dark ink, a light highlight.
PictureRef Note() {
  const char* rows[] = {"................", ".......kkkkkkk..", ".......kwwwwwk..", ".......kkkkkkk..",
                        ".......k.....k..", ".......k.....k..", ".......k.....k..", ".......k.....k..",
                        ".......k.....k..", "....kkkk..kkkk..", "...kbbbk.kbbbk..", "...kbbbk.kbbbk..",
                        "...kbbk..kbbk...", "....kk....kk....", "................", "................"};
  // The ground is 0xC0C0C0; each 'k', 'w' or 'b' in the 16 by 16 table overwrites one pixel, and
  // '.' leaves the ground.
  platform::Image image(16, 16, 0xC0C0C0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const char c = rows[y][x];
      if (c == 'k') image.Set(x, y, 0x402000);
      if (c == 'w') image.Set(x, y, 0xFFFFFF);
      if (c == 'b') image.Set(x, y, 0xC06020);
    }
  }
  return MakePicture(std::move(image), "gallery note");
}

// Copies the button's surface onto the sheet through its window shape.
void ShowShaped(platform::Canvas& surface, const platform::Region& shape, platform::Canvas& sheet, int x, int y) {
  // Pixels outside the shape keep the sheet's own pixels, so a shaped button's cut-away corners
  // show the background.
  const platform::PixelRows face = surface.ReadPixels(0, 0, surface.Width(), surface.Height());
  platform::PixelRows under = sheet.ReadPixels(x, y, face.width, face.height);
  for (int row = 0; row < face.height; ++row)
    for (int col = 0; col < face.width; ++col)
      if (shape.Contains(col, row)) under.Put(col, row, face.Get(col, row));
  sheet.WritePixels(x, y, under);
}

// Hover and Down cannot come from real mouse input here: isOver is set directly, or a state is
// forced through RedrawButton after Show. Focused goes through OnGotFocus instead.
void DrawCell(platform::Canvas& sheet, const CanvasMaker& makeCanvas, std::int32_t type, Row row, int x, int y) {
  const std::unique_ptr<platform::Canvas> surface = makeCanvas();
  GallerySite site(sheet, x, y, row == Row::Default);
  FacetButton button(*surface, &site);
  button.InitProperties();
  // Refresh is turned off before the setters run, and the cell's size is set only after all of
  // them.
  button.DisableRefresh();
  button.SetButtonType(type);
  button.SetCaption(WithPicture(row) ? "&Copy" : "Set &Post");
  if (WithPicture(row)) {
    button.SetPictureNormal(Note());
    // For example, PicTop at index 9 minus PicLeft at index 7 gives position 2; PicLeft through
    // PicBottom map to 0 through 3.
    button.SetPicturePosition(static_cast<std::int32_t>(row) - static_cast<std::int32_t>(Row::PicLeft));
  }
  if (row == Row::Checked) {
    button.SetCheckBoxBehaviour(true);
    button.SetValue(true);
  }
  if (row == Row::Disabled) button.SetEnabled(false);
  button.Resize(kCellW, Tall(row) ? kTallH : kCellH);
  button.Show();
  if (row == Row::Focused) button.OnGotFocus();
  if (row == Row::Hover) {
    button.State().isOver = true;
    button.RedrawButton(kStateUp, true);
  }
  if (row == Row::Down) button.RedrawButton(kStateDown, true);
  ShowShaped(*surface, button.State().buttonRegion, sheet, x, y);
}

// The sheet's size, and each cell with its row, in the order they are drawn.
struct Layout {
  int width = 0, height = 0;
  struct Cell {
    std::int32_t type;
    Row row;
    platform::Rect place;
  };
  std::vector<Cell> cells;
};

// Each column advances by a cell plus a gap: column 2 starts at 70 + 2 × 83 = 236.
int ColumnX(int column) { return kLabelW + column * (kCellW + kGap); }

// Rows start below the header and a gap, at y = 26. Each row adds its height plus a gap, so the
// second row starts at 26 + 23 + 8 = 57. The sheet's width is where one more column would begin,
// plus a gap.
Layout Lay() {
  Layout layout;
  const std::span<const ButtonLook> looks = Looks();
  int y = kHeaderH + kGap;
  for (Row r : kRows) {
    const int h = Tall(r) ? kTallH : kCellH;
    for (int column = 0; column < static_cast<int>(looks.size()); ++column)
      layout.cells.push_back({looks[column].type, r, {ColumnX(column), y, ColumnX(column) + kCellW, y + h}});
    y += h + kGap;
  }
  layout.width = ColumnX(static_cast<int>(looks.size())) + kGap;
  layout.height = y;
  return layout;
}

}  // namespace

void DrawGallerySheet(platform::Canvas& sheet, const CanvasMaker& makeCanvas) {
  const Layout layout = Lay();
  sheet.Resize(layout.width, layout.height);
  // Under high contrast the sheet is a window in the system's colours, as
  // the buttons on it are.
  platform::Rgb background = kBackground, label = kLabelColour;
  if (sheet.HighContrast()) {
    background = sheet.SystemColor(kColorBtnFace).value_or(kBackground);
    label = sheet.SystemColor(kColorBtnText).value_or(kLabelColour);
  }
  sheet.Clear(background);
  sheet.SetFont(platform::FontSpec{});
  const std::span<const ButtonLook> looks = Looks();
  for (int column = 0; column < static_cast<int>(looks.size()); ++column) {
    const int x = ColumnX(column);
    sheet.DrawText(std::to_string(looks[column].type), {x, 2, x + kCellW, kHeaderH}, label);
  }
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    const Layout::Cell& cell = layout.cells[i];
    const platform::Rect& p = cell.place;
    // The name is drawn only at the first cell of each row and centred for a 13-pixel line: in a
    // 23-pixel row it starts 5 pixels below the row's top.
    if (i == 0 || layout.cells[i - 1].row != cell.row)
      sheet.DrawText(kRowNames[static_cast<int>(cell.row)], {0, p.top + (p.bottom - p.top - 13) / 2, kLabelW, p.bottom},
                     label);
    DrawCell(sheet, makeCanvas, cell.type, cell.row, p.left, p.top);
  }
}

// Builds the same layout without drawing anything, pairing each cell with its row's name.
std::vector<GalleryCell> GalleryCells() {
  std::vector<GalleryCell> cells;
  for (const Layout::Cell& cell : Lay().cells)
    cells.push_back({cell.type, kRowNames[static_cast<int>(cell.row)], cell.place});
  return cells;
}

}  // namespace mw::button
