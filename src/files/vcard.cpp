#include "files/vcard.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <map>

#include "files/byte_stream.h"
#include "files/text_encoding.h"
#include "platform/ansi.h"
#include "platform/text_utils.h"

namespace {

struct Property {
  std::string group;  // upper case, as are name and types
  std::string name;
  std::vector<std::string> types;
  std::string charset;
  bool quotedPrintable = false;
  bool base64 = false;
  std::string_view value;
};

// The first `separator` of `text` from `from` outside double quotation marks, or the end.
std::size_t FindUnquoted(std::string_view text, char separator, std::size_t from = 0) {
  bool quoted = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == separator && !quoted) return i;
  }
  return text.size();
}

std::string WithoutQuotes(std::string_view text) {
  std::string plain;
  for (char c : text)
    if (c != '"') plain += c;
  return plain;
}

// The file's lines: ends are CR LF, LF, CR or CR CR LF.
std::vector<std::string_view> PhysicalLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    i = FindAny(bytes, "\r\n", i);
    if (i == bytes.size()) break;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r') {
      while (i + 1 < bytes.size() && bytes[i + 1] == '\r') ++i;
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool HeaderSays(std::string_view line, std::string_view word) {
  return AsciiUpper(line.substr(0, FindUnquoted(line, ':'))).find(word) != std::string::npos;
}

// Joins folded lines (a line that starts with a blank or tab continues the one before) and the
// soft line breaks of quoted-printable values (a line ending in '='), and hands each line on.
template <typename Visit>
void ForEachLogicalLine(std::string_view bytes, Visit visit) {
  std::vector<std::string_view> lines = PhysicalLines(bytes);
  std::string line;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    line.assign(lines[i]);
    for (;;) {
      bool next = i + 1 < lines.size();
      if (next && !lines[i + 1].empty() && (lines[i + 1][0] == ' ' || lines[i + 1][0] == '\t')) {
        line.append(lines[++i].substr(1));
      } else if (next && line.back() == '=' && HeaderSays(line, "QUOTED-PRINTABLE")) {
        line.pop_back();
        line.append(lines[++i]);
      } else {
        break;
      }
    }
    visit(std::string_view(line));
  }
}

void AddParameter(Property& p, std::string_view parameter) {
  std::size_t equals = parameter.find('=');
  std::string key = AsciiUpper(parameter.substr(0, equals));
  if (equals == std::string_view::npos) {
    // vCard 2.1 names types and encodings bare: TEL;WORK;FAX, NOTE;QUOTED-PRINTABLE.
    if (key == "QUOTED-PRINTABLE")
      p.quotedPrintable = true;
    else if (key == "BASE64" || key == "B")
      p.base64 = true;
    else
      p.types.push_back(key);
    return;
  }
  std::string_view values = parameter.substr(equals + 1);
  if (key == "CHARSET") {
    p.charset = WithoutQuotes(values);
  } else if (key == "ENCODING") {
    std::string encoding = AsciiUpper(WithoutQuotes(values));
    p.quotedPrintable = encoding == "QUOTED-PRINTABLE";
    p.base64 = encoding == "BASE64" || encoding == "B";
  } else if (key == "TYPE") {
    std::string types = AsciiUpper(WithoutQuotes(values));
    for (std::size_t start = 0; start <= types.size();) {
      std::size_t comma = std::min(types.find(',', start), types.size());
      if (comma > start) p.types.push_back(types.substr(start, comma - start));
      start = comma + 1;
    }
  }
}

bool ParseProperty(std::string_view line, Property& p) {
  std::size_t colon = FindUnquoted(line, ':');
  if (colon == line.size()) return false;
  p.value = line.substr(colon + 1);
  std::string_view header = line.substr(0, colon);
  std::size_t semicolon = FindUnquoted(header, ';');
  std::string_view name = header.substr(0, semicolon);
  std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    p.group = AsciiUpper(name.substr(0, dot));
    name = name.substr(dot + 1);
  }
  p.name = AsciiUpper(name);
  while (semicolon < header.size()) {
    std::size_t next = FindUnquoted(header, ';', semicolon + 1);
    AddParameter(p, header.substr(semicolon + 1, next - semicolon - 1));
    semicolon = next;
  }
  return !p.name.empty();
}

std::string QuotedPrintable(std::string_view value) {
  std::string bytes;
  for (std::size_t i = 0; i < value.size(); ++i) {
    int high = i + 2 < value.size() ? HexDigitValue(value[i + 1]) : -1;
    int low = high >= 0 ? HexDigitValue(value[i + 2]) : -1;
    if (value[i] == '=' && low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += value[i];
    }
  }
  return bytes;
}

// A text value without its escapes; "\n" is the card's CR LF.
std::string Unescaped(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::size_t backslash = std::min(value.find('\\', i), value.size());
    text.append(value, i, backslash - i);
    i = backslash;
    if (i == value.size()) break;
    char next = i + 1 < value.size() ? value[i + 1] : '\0';
    if (std::string_view("nN,;:\\").find(next) == std::string_view::npos || next == '\0') {
      text += value[i];
      continue;
    }
    if (next == 'n' || next == 'N')
      text += "\r\n";
    else
      text += next;
    ++i;
  }
  return text;
}

// A structured value (N, ADR, ORG) split at its unescaped semicolons.
std::vector<std::string> Components(std::string_view value, std::size_t count) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::size_t stop = FindAny(value, "\\;", i);
    parts.back().append(value, i, stop - i);
    i = stop;
    if (i == value.size()) break;
    if (value[i] == '\\' && i + 1 < value.size()) {
      parts.back().append(value.substr(i, 2));
      ++i;
    } else if (value[i] == ';') {
      parts.emplace_back();
    } else {
      parts.back() += value[i];
    }
  }
  for (std::string& part : parts)
    if (part.find('\\') != std::string::npos) part = Unescaped(part);
  parts.resize(std::max(parts.size(), count));
  return parts;
}

std::string WithoutAppleLabelMarks(std::string label) {
  if (label.starts_with("_$!<") && label.ends_with(">!$_")) label = label.substr(4, label.size() - 8);
  return label;
}

// One vCard being read: the contact, and the groups of its phones and e-mail addresses so that
// a label given for the group (item1.X-ABLabel) can name them.
struct OpenCard {
  Contact contact;
  std::vector<std::string> phoneGroups;
  std::map<std::string, std::string> groupLabels;

  Contact Finish() {
    for (std::size_t i = 0; i < phoneGroups.size(); ++i) {
      auto label = groupLabels.find(phoneGroups[i]);
      if (!phoneGroups[i].empty() && label != groupLabels.end()) contact.phones[i].label = label->second;
    }
    return std::move(contact);
  }
};

void AddProperty(OpenCard& card, const Property& p, int& replaced) {
  if (p.base64) return;  // pictures, keys, sounds
  std::string raw = p.quotedPrintable ? DecodeCharset(QuotedPrintable(p.value), p.charset, replaced)
                                      : DecodeCharset(p.value, p.charset, replaced);
  Contact& c = card.contact;
  const std::string& name = p.name;
  if (name == "FN") {
    c.formattedName = Unescaped(raw);
  } else if (name == "N") {
    std::vector<std::string> n = Components(raw, 5);
    c.family = n[0], c.given = n[1], c.middle = n[2], c.prefix = n[3], c.suffix = n[4];
  } else if (name == "ORG") {
    std::vector<std::string> org = Components(raw, 1);
    c.organization = JoinNonEmpty(org, ", ");
  } else if (name == "TITLE") {
    c.title = Unescaped(raw);
  } else if (name == "TEL") {
    std::string number = Unescaped(raw);
    if (AsciiUpper(number).starts_with("TEL:")) number.erase(0, 4);
    c.phones.push_back({PhoneLabelOfTypes(p.types), number});
    card.phoneGroups.push_back(p.group);
  } else if (name == "EMAIL") {
    c.emails.push_back({"", Unescaped(raw)});
  } else if (name == "ADR") {
    std::vector<std::string> a = Components(raw, 7);
    std::vector<std::string> lines = AddressLines({a[0], a[1], a[2]}, a[3], a[4], a[5], a[6]);
    if (!lines.empty()) c.addresses.push_back(lines);
  } else if (name == "URL") {
    c.urls.push_back(Unescaped(raw));
  } else if (name == "NOTE") {
    c.note += (c.note.empty() ? "" : "\r\n") + Unescaped(raw);
  } else if (name == "X-ABLABEL") {
    card.groupLabels[p.group] = WithoutAppleLabelMarks(Unescaped(raw));
  } else if (name == "X-QUENDRY-TEXT") {
    c.cardText = Unescaped(raw);
  } else if (name == "X-QUENDRY-NOTES") {
    c.cardNotes = Unescaped(raw);
  } else {
    static const std::pair<const char*, const char*> kFacts[] = {
        {"BDAY", "Birthday"}, {"ANNIVERSARY", "Anniversary"}, {"NICKNAME", "Nickname"},
        {"ROLE", "Role"},     {"CATEGORIES", "Categories"},   {"IMPP", "Chat"},
    };
    for (const auto& [property, label] : kFacts)
      if (name == property) c.more.push_back({label, Unescaped(raw)});
  }
}

// The bytes as UTF-8 when the file is UTF-16 (with or without its mark); without a UTF-8 mark.
std::string_view AsUtf8(std::string_view bytes, std::string& converted) {
  bool utf16 = bytes.size() >= 2 && bytes.size() < (1u << 28) && (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
                                     bytes[0] == '\0' || bytes[1] == '\0');
  if (utf16) {
    const char* name = bytes.starts_with("\xFF\xFE") || bytes[1] == '\0' ? "UTF-16LE" : "UTF-16BE";
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) bytes.remove_prefix(2);
    UErrorCode error = U_ZERO_ERROR;
    converted.resize(bytes.size() * 2 + 4);
    int32_t length = ucnv_convert("UTF-8", name, converted.data(), static_cast<int32_t>(converted.size()),
                                  bytes.data(), static_cast<int32_t>(bytes.size()), &error);
    converted.resize(U_SUCCESS(error) ? length : 0);
    return converted;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return bytes;
}

// --- Writing ---

std::string Escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else {
      if (c == '\\' || c == ',' || c == ';') out += '\\';
      out += c;
    }
  }
  return out;
}

// Appends one content line, in UTF-8, folded so that no line is longer than 75 octets; a fold
// never falls inside a character.
void AddLine(std::string& out, std::string_view name, std::string_view ansiValue) {
  std::string line = std::string(name) + ":" + AnsiToUtf8(ansiValue);
  std::size_t start = 0, room = 75;
  while (line.size() - start > room) {
    std::size_t cut = start + room;
    while ((static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line, start, cut - start).append("\r\n ");
    start = cut;
    room = 74;
  }
  out.append(line, start).append("\r\n");
}

}  // namespace

std::vector<Contact> ParseVCards(std::string_view bytes, int& replaced) {
  std::string converted;
  std::vector<Contact> contacts;
  OpenCard card;
  int depth = 0;
  ForEachLogicalLine(AsUtf8(bytes, converted), [&](std::string_view line) {
    Property p;
    if (!ParseProperty(line, p)) return;
    bool isCard = AsciiUpper(p.value.substr(0, 5)) == "VCARD";
    if (p.name == "BEGIN" && isCard) {
      if (depth++ == 0) card = OpenCard();
    } else if (p.name == "END" && isCard && depth > 0) {
      if (--depth == 0) contacts.push_back(card.Finish());
    } else if (depth == 1) {
      AddProperty(card, p, replaced);
    }
  });
  if (depth > 0) contacts.push_back(card.Finish());  // a file cut short keeps its last card
  return contacts;
}

std::string FormatVCard(const Contact& c) {
  std::string out = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
  AddLine(out, "FN", Escaped(c.formattedName));
  AddLine(out, "N", Escaped(c.family) + ";" + Escaped(c.given) + ";" + Escaped(c.middle) + ";" + Escaped(c.prefix) +
                        ";" + Escaped(c.suffix));
  if (!c.organization.empty()) AddLine(out, "ORG", Escaped(c.organization));
  if (!c.title.empty()) AddLine(out, "TITLE", Escaped(c.title));
  int item = 0;
  for (const LabelledValue& phone : c.phones) {
    std::string types = PhoneTypesOfLabel(phone.label);
    if (!types.empty() || phone.label.empty() || phone.label == "Phone") {
      AddLine(out, "TEL;TYPE=" + (types.empty() ? std::string("VOICE") : types), Escaped(phone.value));
    } else {
      // A label no type stands for goes with the number the way address books group them.
      std::string group = "item" + std::to_string(++item);
      AddLine(out, group + ".TEL;TYPE=VOICE", Escaped(phone.value));
      AddLine(out, group + ".X-ABLabel", Escaped(phone.label));
    }
  }
  for (const LabelledValue& email : c.emails) AddLine(out, "EMAIL;TYPE=INTERNET", Escaped(email.value));
  for (const std::string& url : c.urls) AddLine(out, "URL", Escaped(url));
  if (!c.note.empty()) AddLine(out, "NOTE", Escaped(c.note));
  if (c.cardText) AddLine(out, "X-QUENDRY-TEXT", Escaped(*c.cardText));
  if (c.cardNotes) AddLine(out, "X-QUENDRY-NOTES", Escaped(*c.cardNotes));
  return out + "END:VCARD\r\n";
}

ReadOutcome ImportVCard(std::FILE* file, CardStore& store, bool lastNameSort) {
  std::string bytes;
  if (!ReadRest(file, bytes)) return {.status = ReadStatus::Failed};
  int replaced = 0;
  std::vector<Contact> contacts = ParseVCards(bytes, replaced);
  ReadOutcome outcome = FileContactCards(contacts, store, lastNameSort, 971);
  outcome.replaced = replaced;
  return outcome;
}

WriteOutcome ExportVCard(std::FILE* file, const CardStore& store) {
  FileWriter out(file);
  int count = 0;
  for (int tab = 0; tab < kTabCount && !out.Failed(); ++tab)
    for (const Card* card = TabFirst(store, tab); card && !out.Failed(); card = TabNext(store, tab, card)) {
      if (card->Text.empty()) continue;
      ++count;
      std::string vcard = FormatVCard(ContactOfCard(card->Text, card->Notes));
      out.Put(vcard.data(), vcard.size());
    }
  if (!out.Flush() || std::fflush(file) != 0) return {.status = WriteStatus::Failed};
  return {.countMessage = 972, .count = count};
}
