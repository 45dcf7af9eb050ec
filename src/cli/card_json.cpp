/*
 * Builds the JSON text of a card file by hand. It writes a header object, then one object per
 * card, walking the tabs in order and each tab in the store's own order. Texts pass through
 * AnsiToUtf8 and JSON escaping. Numeric members go through AppendField, which writes the ", "
 * before the next member unless it is told it is the last.
 */
#include "cli/card_json.h"

#include <cstdio>
#include <cstring>

#include "platform/ansi.h"
#include "store/card.h"

namespace {

// A Windows-1252 text as a JSON string.
void AppendText(std::string& out, std::string_view ansi) {
  out += '"';
  for (char c : AnsiToUtf8(ansi)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed, because otherwise every byte from 0x80 up would
        // be negative and count as a control byte.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// A fixed-size text field, up to its NUL.
std::string_view FieldText(const char* field, std::size_t size) { return {field, strnlen(field, size)}; }

// Appends `"name": value` and, unless `last`, the ", " that leads into the next member. A
// non-numeric member that follows writes only its own key, and the final numeric member before a
// "}" must pass true.
void AppendField(std::string& out, const char* name, long long value, bool last = false) {
  out += '"';
  out += name;
  out += "\": ";
  out += std::to_string(value);
  if (!last) out += ", ";
}

void AppendFont(std::string& out, const LogFont& font) {
  out += "{";
  AppendField(out, "height", font.Height);
  AppendField(out, "width", font.Width);
  AppendField(out, "escapement", font.Escapement);
  AppendField(out, "orientation", font.Orientation);
  AppendField(out, "weight", font.Weight);
  AppendField(out, "italic", font.Italic);
  AppendField(out, "underline", font.Underline);
  AppendField(out, "strikeOut", font.StrikeOut);
  AppendField(out, "charSet", font.CharSet);
  AppendField(out, "outPrecision", font.OutPrecision);
  AppendField(out, "clipPrecision", font.ClipPrecision);
  AppendField(out, "quality", font.Quality);
  AppendField(out, "pitchAndFamily", font.PitchAndFamily);
  // faceName comes last in the font object and relies on the ", " left by the AppendField before
  // it.
  out += "\"faceName\": ";
  AppendText(out, FieldText(font.FaceName, sizeof font.FaceName));
  out += "}";
}

void AppendHeader(std::string& out, const CardFileHeader& h) {
  out += "{\"magic\": ";
  // Magic is taken at its full size, not cut at a NUL as the other text fields are.
  AppendText(out, std::string_view(h.Magic, sizeof h.Magic));
  out += ", ";
  AppendField(out, "headerSize", h.HeaderSize);
  AppendField(out, "versionMajor", h.VersionMajor);
  AppendField(out, "versionMinor", h.VersionMinor);
  AppendField(out, "reservedFlag", h.ReservedFlag);
  out += "\"reserved\": [";
  for (std::size_t i = 0; i < sizeof h.Reserved; ++i) {
    if (i > 0) out += ", ";
    out += std::to_string(h.Reserved[i]);
  }
  out += "], ";
  AppendField(out, "savedTime", h.SavedTime);
  AppendField(out, "savedLastNameSort", h.SavedLastNameSort);
  AppendField(out, "savedCardColor", h.SavedCardColor);
  AppendField(out, "savedTextColor", h.SavedTextColor);
  out += "\"savedFont\": ";
  AppendFont(out, h.SavedFont);
  out += ", ";
  AppendField(out, "savedAlignment", h.SavedAlignment);
  AppendField(out, "savedScrollable", h.SavedScrollable);
  AppendField(out, "savedCardsPerPage", h.SavedCardsPerPage);
  // `last` closes the header object with no trailing separator.
  AppendField(out, "savedCardCount", h.SavedCardCount, true);
  out += "}";
}

void AppendCard(std::string& out, int tab, const Card& card) {
  out += "{";
  AppendField(out, "tab", tab);
  out += "\"letter\": \"";
  out += TabLabelOf(tab);
  out += "\", ";
  AppendField(out, "number", card.Number);
  out += "\"text\": ";
  AppendText(out, CardText(card));
  // The four reserved card fields go out as one array, always in this order.
  out += ", \"reserved\": [" + std::to_string(card.Reserved5) + ", " + std::to_string(card.Reserved7) + ", " +
         std::to_string(card.Reserved19) + ", " + std::to_string(card.Reserved23) + "], \"attachments\": [";
  for (std::size_t i = 0; i < card.AttachmentBlock.size(); ++i) {
    const Attachment& entry = card.AttachmentBlock[i];
    if (i > 0) out += ", ";
    out += "{";
    AppendField(out, "minimize", entry.MinimizeOnLaunch);
    AppendField(out, "show", entry.ShowCommand);
    out += "\"file\": ";
    AppendText(out, FieldText(entry.FileName, sizeof entry.FileName));
    out += ", \"description\": ";
    AppendText(out, FieldText(entry.Description, sizeof entry.Description));
    out += "}";
  }
  out += "], \"notes\": ";
  // A card whose Notes tests false gets JSON null rather than a string.
  if (card.Notes)
    AppendText(out, *card.Notes);
  else
    out += "null";
  out += "}";
}

}  // namespace

std::string CardFileToJson(const CardFileHeader& header, const CardStore& store) {
  std::string out = "{\"header\": ";
  AppendHeader(out, header);
  out += ",\n\"cards\": [";
  // `first` starts each card on its own line and puts commas only between cards; an empty store
  // gives "[\n]".
  bool first = true;
  for (int tab = 0; tab < kTabCount; ++tab) {
    // The tab index goes out with each card, so the order of the array is tab by tab, then
    // TabFirst/TabNext order within a tab.
    for (const Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card)) {
      out += first ? "\n" : ",\n";
      first = false;
      AppendCard(out, tab, *card);
    }
  }
  out += "\n]}\n";
  return out;
}
