// Stored button settings on arbitrary bytes: the input is the text of a bag.
// It is parsed, loaded into a button (pictures named in it come from a
// stand-in loader, never from disk) and the button is drawn with what it
// loaded. Then two properties of the text form are checked:
//   - parsing what was written gives back the same text;
//   - the settings a button writes load into another button that writes
//     them the same way.
// Built with MELOWISP_BAG_PARSE_ONLY (the bag_parse target) it parses and
// checks the first property only: a hundred times as many inputs a second,
// since drawing a button is what takes the time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "button/facet_button.h"
#include "button/property_bag.h"
#include "fuzz/fuzz_check.h"
#include "platform/sim/canvas/soft_canvas.h"

namespace {

using mw::button::FacetButton;
using mw::button::PictureRef;
using mw::button::PropertyBag;

// A picture for any source name: its size and colours follow from the name;
// a name starting with '?' cannot be loaded.
PictureRef LoadStandIn(const std::string& source, std::string& error) {
  if (source.starts_with('?')) {
    error = "no such picture";
    return nullptr;
  }
  const int w = 1 + static_cast<int>(source.size() % 40);
  const int h = 1 + static_cast<int>(static_cast<unsigned char>(source.front()) % 40);
  mw::platform::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = static_cast<unsigned char>(source[static_cast<std::size_t>(x + y) % source.size()]);
      image.Set(x, y, mw::platform::MakeRgb(c, (c * 3) & 255, (c * 5) & 255));
    }
  return mw::button::MakePicture(std::move(image), source);
}

PropertyBag Parse(std::string_view text) {
  std::vector<std::string> problems;
  return mw::button::ParseBag(text, problems);
}

struct Loaded {
  explicit Loaded(const PropertyBag& bag) : button(canvas, &site) {
    button.ReadProperties(bag, LoadStandIn);
    button.Resize(75, 23);
    button.Show();
  }
  std::string Written() const {
    PropertyBag out;
    button.WriteProperties(out);
    return mw::button::FormatBag(out);
  }
  mw::platform::SoftCanvas canvas{75, 23};
  mw::button::ButtonSite site;
  FacetButton button;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const PropertyBag bag = Parse(text);

  const std::string once = mw::button::FormatBag(bag);
  FUZZ_CHECK(mw::button::FormatBag(Parse(once)) == once, "a written bag does not read back as written");
#ifdef MELOWISP_BAG_PARSE_ONLY
  return 0;
#endif

  const Loaded first(bag);
  const std::string written = first.Written();
  const Loaded second(Parse(written));
  FUZZ_CHECK(second.Written() == written, "settings written by a button load differently into another");
  return 0;
}
