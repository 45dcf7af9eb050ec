#include "files/vcard.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "files/byte_stream.h"
#include "files/text_encoding.h"
#include "platform/ansi.h"
#include "platform/text_utils.h"

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// The bytes that matter in a content line's header: quotation marks, and outside them the dot
// after a group, the semicolons between name and parameters and the colon that ends it.
constexpr ByteSet kHeaderMarks(".;:\"");
constexpr ByteSet kLineEnds("\r\n");
constexpr ByteSet kBackslash("\\");
constexpr ByteSet kComponentMarks(";\\");
constexpr ByteSet kSemicolon(";");

char UpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithUpper(std::string_view text, std::string_view upperWord) {
  if (text.size() < upperWord.size()) return false;
  for (std::size_t i = 0; i < upperWord.size(); ++i)
    if (UpperOf(text[i]) != upperWord[i]) return false;
  return true;
}

bool EqualsUpper(std::string_view text, std::string_view upperWord) {
  return text.size() == upperWord.size() && StartsWithUpper(text, upperWord);
}

// `text` in upper case into `out`, which keeps its room from one property to the next.
void AssignUpper(std::string& out, std::string_view text) {
  out.assign(text);
  for (char& c : out) c = UpperOf(c);
}

bool IsAscii(std::string_view text) { return FindNonAscii(text) == text.size(); }

// The first `separator` of `text` from `from` outside double quotation marks, or the end.
std::size_t FindUnquoted(std::string_view text, char separator, std::size_t from = 0) {
  bool quoted = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == separator && !quoted) return i;
  }
  return text.size();
}

// A parameter's value without its quotation marks; `plain` holds it when there were any.
std::string_view WithoutQuotes(std::string_view text, std::string& plain) {
  if (text.find('"') == std::string_view::npos) return text;
  plain.clear();
  for (char c : text)
    if (c != '"') plain += c;
  return plain;
}

// Whether the header of a content line (what stands before its first unquoted colon) holds
// `upperWord` in any case.
bool HeaderSays(std::string_view line, std::string_view upperWord) {
  std::string_view header = line.substr(0, FindUnquoted(line, ':'));
  for (std::size_t i = 0; i < header.size(); ++i)
    if (StartsWithUpper(header.substr(i), upperWord)) return true;
  return false;
}

// Whether a file's first bytes are those of UTF-16 text, with or without its mark.
bool StartsLikeUtf16(std::string_view bytes) {
  return bytes.size() >= 2 &&
         (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes[0] == '\0' || bytes[1] == '\0');
}

// The bytes as UTF-8 when the file is UTF-16; without a UTF-8 mark.
std::string_view AsUtf8(std::string_view bytes, std::string& converted) {
  if (StartsLikeUtf16(bytes) && bytes.size() < (1u << 28)) {
    const char* name = bytes.starts_with("\xFF\xFE") || bytes[1] == '\0' ? "UTF-16LE" : "UTF-16BE";
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) bytes.remove_prefix(2);
    UErrorCode error = U_ZERO_ERROR;
    converted.resize(bytes.size() * 2 + 4);
    int32_t length = ucnv_convert("UTF-8", name, converted.data(), static_cast<int32_t>(converted.size()),
                                  bytes.data(), static_cast<int32_t>(bytes.size()), &error);
    converted.resize(U_SUCCESS(error) ? length : 0);
    return converted;
  }
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  return bytes;
}

// The end of the last whole line of `bytes` at or after `from`: a line end followed by the start
// of a line that cannot continue it (neither a fold nor what follows a soft line break). 0 when
// there is none.
std::size_t EndOfWholeLines(std::string_view bytes, std::size_t from) {
  for (std::size_t i = bytes.size(); i > from && i > 1;) {
    char next = bytes[--i];
    if ((bytes[i - 1] != '\r' && bytes[i - 1] != '\n') || next == '\r' || next == '\n' || next == ' ' || next == '\t')
      continue;
    std::size_t last = bytes.find_last_not_of("\r\n", i - 1);
    if (last == std::string_view::npos || bytes[last] != '=') return i;
  }
  return 0;
}

// The lines of a file's text one at a time, unfolded: a line that starts with a blank or tab
// continues the one before, and so does the line after a quoted-printable value's soft line
// break (a line ending in '='). Line ends are CR LF, LF, CR or CR CR LF; empty lines are passed
// over. A line that needs no joining is handed on where it stands in the text.
class LogicalLines {
 public:
  // The lines of a file's bytes held whole.
  explicit LogicalLines(std::string_view bytes) : text_(AsUtf8(bytes, converted_)), ascii_(IsAscii(text_)) {}

  // The lines of a file read a block at a time; a UTF-16 file is read whole and converted.
  explicit LogicalLines(std::FILE* file) : file_(file) {
    ReadBlock();
    buffer_.resize(held_);
    if (StartsLikeUtf16(buffer_)) {
      ReadRest(file_, buffer_);
      file_ = nullptr;
      text_ = AsUtf8(buffer_, converted_);
    } else if (std::string_view(buffer_).starts_with(kUtf8Mark)) {
      buffer_.erase(0, kUtf8Mark.size());
      held_ -= kUtf8Mark.size();
    }
    ascii_ = IsAscii(text_);
  }

  // Whether the lines handed on since the start or the last piece are plain ASCII.
  bool Ascii() const { return ascii_; }

  // The next line, valid until the next call; false at the end of the text.
  bool Next(std::string_view& line) {
    do {
      if (!Take(line)) return false;
    } while (line.empty());
    bool inJoined = false;
    std::string_view following;
    while (Peek(following)) {
      bool folded = !following.empty() && (following[0] == ' ' || following[0] == '\t');
      bool softBreak = !folded && line.back() == '=' && HeaderSays(line, "QUOTED-PRINTABLE");
      if (!folded && !softBreak) break;
      Take(following);
      if (!inJoined) joined_.assign(line);
      inJoined = true;
      if (softBreak)
        joined_.pop_back();
      else
        following.remove_prefix(1);
      joined_.append(following);
      line = joined_;
    }
    return true;
  }

 private:
  bool Peek(std::string_view& line) {
    if (!ahead_) {
      if (pos_ == text_.size()) return false;
      ahead_ = Physical();
    }
    line = *ahead_;
    return true;
  }

  bool Take(std::string_view& line) {
    if (!ahead_ && pos_ == text_.size() && !NextPiece()) return false;
    if (!Peek(line)) return false;
    ahead_.reset();
    return true;
  }

  // Reads the next block of the file after what the buffer holds; false at its end.
  bool ReadBlock() {
    if (buffer_.size() < held_ + kBlock) buffer_.resize(held_ + kBlock);
    std::size_t got = std::fread(buffer_.data() + held_, 1, kBlock, file_);
    held_ += got;
    return got > 0;
  }

  // Moves on to the next piece of a file read block by block: what the last block left after
  // the last whole line, and as many blocks more as it takes to end with a whole line (see
  // EndOfWholeLines), so that no line is cut. False at the end of the file.
  bool NextPiece() {
    if (!file_) return false;
    std::memmove(buffer_.data(), buffer_.data() + text_.size(), held_ - text_.size());
    held_ -= text_.size();
    text_ = {};
    pos_ = 0;
    std::size_t end = EndOfWholeLines(Held(), 0);
    while (end == 0) {
      std::size_t searched = held_;
      if (ReadBlock()) {
        end = EndOfWholeLines(Held(), searched);
      } else {
        end = held_;
        if (end == 0) return false;
      }
    }
    text_ = Held().substr(0, end);
    ascii_ = IsAscii(text_);
    return true;
  }

  std::string_view Held() const { return std::string_view(buffer_).substr(0, held_); }

  // The physical line from pos_, which moves to the start of the one after.
  std::string_view Physical() {
    std::size_t end = FindAny(text_, kLineEnds, pos_);
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') {
      while (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (pos_ < text_.size()) {
      ++pos_;
    }
    return line;
  }

  std::FILE* file_ = nullptr;  // read block by block into buffer_, unless the text is held whole
  std::string buffer_;
  std::size_t held_ = 0;  // the bytes of the file in buffer_; the rest is room for the next block
  std::string converted_;  // the file in UTF-8 when it came in UTF-16
  std::string_view text_;  // the file's text, or the piece of the buffer that ends with whole lines
  std::size_t pos_ = 0;
  bool ascii_ = true;  // whether text_ is plain ASCII
  std::optional<std::string_view> ahead_;  // the physical line after the last one handed on
  std::string joined_;
};

// One content line taken apart. The reader keeps one and refills it for every line, so that
// its strings keep their room.
struct Property {
  std::string_view group;
  std::string_view name;
  std::vector<std::string> types;  // upper case; only phones have theirs read
  std::string charset;
  bool quotedPrintable = false;
  bool base64 = false;
  std::string_view value;
  std::string unquoted;  // room for a parameter value without its quotation marks

  // Whether this is the property of that name (given in upper case); names go in any case.
  bool Is(std::string_view upperName) const { return EqualsUpper(name, upperName); }
};

void AddParameter(Property& p, std::string_view parameter) {
  std::size_t equals = parameter.find('=');
  std::string_view key = parameter.substr(0, equals);
  if (equals == std::string_view::npos) {
    // vCard 2.1 names types and encodings bare: TEL;WORK;FAX, NOTE;QUOTED-PRINTABLE.
    if (EqualsUpper(key, "QUOTED-PRINTABLE"))
      p.quotedPrintable = true;
    else if (EqualsUpper(key, "BASE64") || EqualsUpper(key, "B"))
      p.base64 = true;
    else if (p.Is("TEL"))
      AssignUpper(p.types.emplace_back(), key);
    return;
  }
  std::string_view values = WithoutQuotes(parameter.substr(equals + 1), p.unquoted);
  if (EqualsUpper(key, "CHARSET")) {
    p.charset.assign(values);
  } else if (EqualsUpper(key, "ENCODING")) {
    p.quotedPrintable = EqualsUpper(values, "QUOTED-PRINTABLE");
    p.base64 = EqualsUpper(values, "BASE64") || EqualsUpper(values, "B");
  } else if (EqualsUpper(key, "TYPE") && p.Is("TEL")) {
    for (std::size_t start = 0; start <= values.size();) {
      std::size_t comma = std::min(values.find(',', start), values.size());
      if (comma > start) AssignUpper(p.types.emplace_back(), values.substr(start, comma - start));
      start = comma + 1;
    }
  }
}

// Takes a content line apart: [group.]name[;parameter...]:value. The header ends at the first
// colon outside quotation marks; its semicolons outside them part the name and the parameters.
bool ParseProperty(std::string_view line, Property& p) {
  p.types.clear();
  p.charset.clear();
  p.quotedPrintable = p.base64 = false;
  bool named = false, quoted = false;
  std::size_t dot = std::string_view::npos;  // the last in the name, after the group
  for (std::size_t i = 0, start = 0;; ++i) {
    i = FindAny(line, kHeaderMarks, i);
    if (i == line.size()) return false;
    char c = line[i];
    if (c == '.' && !named) dot = i;
    if (c == '"') quoted = !quoted;
    if (quoted || c == '"' || c == '.') continue;
    std::string_view part = line.substr(start, i - start);
    start = i + 1;
    if (named) {
      AddParameter(p, part);
    } else {
      p.group = dot == std::string_view::npos ? std::string_view() : part.substr(0, dot);
      p.name = part.substr(dot + 1);
      named = true;
    }
    if (c == ':') {
      p.value = line.substr(start);
      return !p.name.empty();
    }
  }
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

// Appends a text value without its escapes; "\n" is the card's CR LF.
void AppendUnescaped(std::string& text, std::string_view value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::size_t backslash = FindAny(value, kBackslash, i);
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
}

void AssignUnescaped(std::string& text, std::string_view value) {
  text.clear();
  AppendUnescaped(text, value);
}

std::string Unescaped(std::string_view value) {
  std::string text;
  AppendUnescaped(text, value);
  return text;
}

// The next component of a structured value (N, ADR, ORG), escapes and all: what stands before
// the first unescaped semicolon of `rest`, which moves past it. Empty once `rest` is.
std::string_view NextComponent(std::string_view& rest) {
  std::size_t i = FindAny(rest, kComponentMarks, 0);
  while (i < rest.size() && rest[i] == '\\') i = FindAny(rest, kComponentMarks, i + 2);
  i = std::min(i, rest.size());
  std::string_view component = rest.substr(0, i);
  rest.remove_prefix(std::min(i + 1, rest.size()));
  return component;
}

// Puts the components of a structured value (N, ADR) into `parts`, without their escapes; parts
// the value lacks are left empty. A value without a backslash is only split.
void SetComponents(std::string_view value, std::initializer_list<std::string*> parts) {
  const bool escaped = FindAny(value, kBackslash, 0) < value.size();
  for (std::string* part : parts) {
    if (escaped) {
      AssignUnescaped(*part, NextComponent(value));
      continue;
    }
    std::size_t end = FindAny(value, kSemicolon, 0);
    part->assign(value.substr(0, end));
    value.remove_prefix(std::min(end + 1, value.size()));
  }
}

std::string WithoutAppleLabelMarks(std::string label) {
  if (label.starts_with("_$!<") && label.ends_with(">!$_")) label = label.substr(4, label.size() - 8);
  return label;
}

// The vCards of a file one at a time, each read into the same contact so that its strings and
// lists keep their room from one card to the next.
class VCardReader {
 public:
  explicit VCardReader(std::string_view bytes) : lines_(bytes) {}
  explicit VCardReader(std::FILE* file) : lines_(file) {}

  // The next vCard into `contact`; false when the file holds no more.
  bool Next(Contact& contact) {
    int depth = 0;
    std::string_view line;
    while (lines_.Next(line)) {
      if (!ParseProperty(line, p_)) continue;
      if (p_.Is("BEGIN") && StartsWithUpper(p_.value, "VCARD")) {
        if (depth++ == 0) Start(contact);
      } else if (p_.Is("END") && depth > 0 && StartsWithUpper(p_.value, "VCARD")) {
        if (--depth == 0) return Finish(contact);
      } else if (depth == 1) {
        Add(contact);
      }
    }
    return depth > 0 && Finish(contact);  // a file cut short keeps its last card
  }

  // The characters that became '?' so far.
  int Replaced() const { return replaced_; }

 private:
  // The contact is emptied; its strings and list entries keep their room for this card.
  void Start(Contact& c) {
    StartContact(c, entries_);
    phoneGroups_.clear();
    groupLabels_.clear();
  }

  // The lists end with this card's entries. A label given for a group (item1.X-ABLabel) names
  // the phone of that group.
  bool Finish(Contact& c) {
    EndContact(c, entries_);
    for (std::size_t i = 0; i < phoneGroups_.size(); ++i) {
      auto label = groupLabels_.find(phoneGroups_[i]);
      if (!phoneGroups_[i].empty() && label != groupLabels_.end()) c.phones[i].label = label->second;
    }
    return true;
  }

  void Add(Contact& c) {
    const Property& p = p_;
    if (p.base64) return;  // pictures, keys, sounds
    std::string_view raw = p.value;
    std::string decoded;
    if (p.quotedPrintable) {
      decoded = DecodeCharset(QuotedPrintable(raw), p.charset, replaced_);
      raw = decoded;
    } else if (!p.charset.empty() || (!lines_.Ascii() && !IsAscii(raw))) {
      decoded = DecodeCharset(raw, p.charset, replaced_);
      raw = decoded;
    }
    if (p.Is("FN")) {
      AssignUnescaped(c.formattedName, raw);
    } else if (p.Is("N")) {
      SetComponents(raw, {&c.family, &c.given, &c.middle, &c.prefix, &c.suffix});
    } else if (p.Is("ORG")) {
      // The organisation with its departments.
      c.organization.clear();
      while (!raw.empty()) {
        std::string_view unit = NextComponent(raw);
        if (unit.empty()) continue;
        if (!c.organization.empty()) c.organization += ", ";
        AppendUnescaped(c.organization, unit);
      }
    } else if (p.Is("TITLE")) {
      AssignUnescaped(c.title, raw);
    } else if (p.Is("TEL")) {
      LabelledValue& phone = NextEntry(c.phones, entries_.phones);
      phone.label = PhoneLabelOfTypes(p.types);
      AssignUnescaped(phone.value, raw);
      if (StartsWithUpper(phone.value, "TEL:")) phone.value.erase(0, 4);
      AssignUpper(phoneGroups_.emplace_back(), p.group);
    } else if (p.Is("EMAIL")) {
      LabelledValue& email = NextEntry(c.emails, entries_.emails);
      email.label.clear();
      AssignUnescaped(email.value, raw);
    } else if (p.Is("ADR")) {
      // Post office box, extended address, street; locality, region, postal code, country.
      std::string(&a)[7] = address_;
      SetComponents(raw, {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6]});
      std::vector<std::string>& lines = NextEntry(c.addresses, entries_.addresses);
      SetAddressLines(lines, {a[0], a[1], a[2]}, a[3], a[4], a[5], a[6]);
      if (lines.empty()) --entries_.addresses;
    } else if (p.Is("URL")) {
      AssignUnescaped(NextEntry(c.urls, entries_.urls), raw);
    } else if (p.Is("NOTE")) {
      if (!c.note.empty()) c.note += "\r\n";
      AppendUnescaped(c.note, raw);
    } else if (p.Is("X-ABLABEL")) {
      std::string group;
      AssignUpper(group, p.group);
      groupLabels_[group] = WithoutAppleLabelMarks(Unescaped(raw));
    } else if (p.Is("X-QUENDRY-TEXT")) {
      c.cardText = Unescaped(raw);
    } else if (p.Is("X-QUENDRY-NOTES")) {
      c.cardNotes = Unescaped(raw);
    } else {
      static const std::pair<const char*, const char*> kFacts[] = {
          {"BDAY", "Birthday"}, {"ANNIVERSARY", "Anniversary"}, {"NICKNAME", "Nickname"},
          {"ROLE", "Role"},     {"CATEGORIES", "Categories"},   {"IMPP", "Chat"},
      };
      for (const auto& [property, label] : kFacts)
        if (p.Is(property)) {
          LabelledValue& fact = NextEntry(c.more, entries_.more);
          fact.label = label;
          AssignUnescaped(fact.value, raw);
        }
    }
  }

  LogicalLines lines_;
  Property p_;
  // The groups of the card's phones, and the labels given for groups.
  std::vector<std::string> phoneGroups_;
  std::map<std::string, std::string> groupLabels_;
  std::string address_[7];  // the components of an ADR
  // How many entries of each list of the contact belong to the card being read.
  ContactEntries entries_;
  int replaced_ = 0;
};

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
  VCardReader reader(bytes);
  std::vector<Contact> contacts;
  for (Contact contact; reader.Next(contact);) contacts.push_back(contact);
  replaced += reader.Replaced();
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
  VCardReader reader(file);
  ReadOutcome outcome = {.countMessage = 971};
  CardBuffers buffers;
  for (Contact contact; reader.Next(contact); ++outcome.count) {
    if (!FileContactCard(contact, store, lastNameSort, buffers)) {
      outcome.status = ReadStatus::NoRoomForCards;
      break;
    }
  }
  if (std::ferror(file)) return {.status = ReadStatus::Failed};
  outcome.replaced = reader.Replaced();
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
