/*
 * Turns a contact read from an exchange file into a card's text and notes, and turns a card back
 * into a contact. ContactOfCard takes the first non-blank line as the name and sorts the other
 * lines into phones, e-mails and web addresses by their look, putting the rest in the note.
 * LayOutCard keeps a card read back unchanged when parsing it again gives the same key fields.
 * Otherwise it builds name, organization, title, phones, e-mails, addresses and web addresses into
 * the text, moving lines to the notes from the first one that does not fit. StartContact clears
 * the text fields and entry counts but not the vectors, and EndContact cuts each vector to its
 * count.
 */
#include "files/contact.h"

#include <algorithm>

#include "platform/text_utils.h"
#include "store/filing.h"

namespace {

constexpr ByteSet kLineBreaks("\r\n");

// Calls take(line) for each line of the text, empty ones too; CR LF, CR or LF ends a line.
template <typename Take>
void ForEachLine(std::string_view text, Take take) {
  for (std::size_t start = 0;;) {
    std::size_t end = FindAny(text, kLineBreaks, start);
    take(text.substr(start, end - start));
    if (end == text.size()) return;
    // A CR LF pair is stepped over as one break. For example, "a\r\nb" gives "a" and "b", while
    // "a\n" gives "a" and a final empty line.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

// Calls add(prefix, line) for each line of the value that is not blank, without blanks at its
// ends; only a first line that is not blank carries the prefix.
template <typename Add>
void EachLine(std::string_view prefix, std::string_view value, Add add) {
  bool first = true;
  ForEachLine(value, [&](std::string_view line) {
    line = Trimmed(line);
    // first is cleared after the first line even when that line is blank. So with prefix "Phone"
    // and value "\nWork", "Work" is added without the prefix.
    if (!line.empty()) add(first ? prefix : std::string_view(), line);
    first = false;
  });
}

// Lines joined by CR LF, the way a card or its notes hold them.
struct Lines {
  std::string& text;
  bool any = false;  // a line was added, even an empty one

  void Add(std::string_view prefix, std::string_view line) {
    // Lines are joined only when the text already holds something, so a first line gets no leading
    // break.
    if (!text.empty()) text += "\r\n";
    if (!prefix.empty()) text.append(prefix).append(": ");
    text += line;
    any = true;
  }
};

// A card's lines: into its text while they fit, and from the first one that does not, into the
// notes after everything else, in their order.
struct CardLines {
  Lines card, overflow;

  void Add(std::string_view prefix, std::string_view line) {
    // The size counts the CR LF separator, "prefix: " and the line. For example, a 5-character
    // line with prefix "Home" added to non-empty text needs 2 + 6 + 5 = 13.
    std::size_t size = (card.text.empty() ? 0 : 2) + (prefix.empty() ? 0 : prefix.size() + 2) + line.size();
    // Once a line has gone to overflow, every later line goes there too, even a short one, so
    // lines keep their order.
    if (overflow.any || card.text.size() + size > kMaxCardText)
      overflow.Add(prefix, line);
    else
      card.Add(prefix, line);
  }
  void AddAll(std::string_view prefix, std::string_view value) {
    EachLine(prefix, value, [this](std::string_view p, std::string_view line) { Add(p, line); });
  }
};

void AppendJoined(std::string& out, std::string_view part, std::string_view separator) {
  if (part.empty()) return;
  if (!out.empty()) out += separator;
  out += part;
}

// The name line, and what the filing rule would have it leave out.
std::string_view NameLine(const Contact& c, bool lastNameSort, CardBuffers& buffers, Lines& notes) {
  // With neither family nor given name, the name falls back to the formatted name, then the
  // organization, then the first e-mail, and otherwise is empty.
  if (c.family.empty() && c.given.empty()) {
    if (!c.formattedName.empty()) return c.formattedName;
    if (!c.organization.empty()) return c.organization;
    return c.emails.empty() ? std::string_view() : c.emails.front().value;
  }
  // The name is built in buffers.name so the returned view stays valid after this function
  // returns.
  std::string& name = buffers.name;
  name.clear();
  if (lastNameSort) {
    for (const std::string* part : {&c.prefix, &c.given, &c.middle, &c.family}) AppendJoined(name, *part, " ");
    // The last word files the card, so a suffix would take its place.
    if (!c.suffix.empty()) {
      notes.Add("Name", name);
      notes.text.append(" ").append(c.suffix);
    }
    return name;
  }
  // "Family, Prefix Given Middle, Suffix"
  name = c.family;
  bool firstWord = true;
  for (const std::string* part : {&c.prefix, &c.given, &c.middle}) {
    if (part->empty()) continue;
    if (!name.empty()) name += firstWord ? ", " : " ";
    name += *part;
    firstWord = false;
  }
  AppendJoined(name, c.suffix, ", ");
  return name;
}

// Order matters: PhoneLabelOfTypes takes the first entry whose types are all present, so "Work
// fax" comes before "Fax" and "Work". The last entry, with no types, ends that search.
const struct {
  const char* label;
  const char* types;
} kPhoneLabels[] = {
    {"Mobile", "CELL"}, {"Work fax", "WORK,FAX"}, {"Home fax", "HOME,FAX"}, {"Fax", "FAX"},
    {"Pager", "PAGER"}, {"Work", "WORK"},         {"Home", "HOME"},         {"Main", "MAIN"},
    {"Car", "CAR"},     {"Other", "OTHER"},       {"Phone", ""},
};

bool Has(const std::vector<std::string>& types, std::string_view type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// "Label: value" split at the first ": " when the label is short and has no digits.
std::pair<std::string, std::string> LabelAndValue(std::string_view line) {
  // "Home: 555 1234" splits into "Home" and "555 1234". "10: 30 am" keeps no label because its
  // label part holds a digit, and neither does a label longer than 24 characters.
  std::size_t colon = line.find(": ");
  if (colon == std::string_view::npos || colon == 0 || colon > 24 ||
      line.substr(0, colon).find_first_of("0123456789@") != std::string_view::npos)
    return {"", std::string(Trimmed(line))};
  return {std::string(Trimmed(line.substr(0, colon))), std::string(Trimmed(line.substr(colon + 2)))};
}

bool LooksLikePhone(std::string_view value, bool phoneLabel) {
  // A labelled phone needs 3 digits and an unlabelled one 7, so "555-12" with no label is not a
  // phone.
  if (value.empty() || value.find_first_not_of("0123456789 +-()./") != std::string_view::npos) return false;
  auto digits = std::count_if(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits >= (phoneLabel ? 3 : 7);
}

bool LooksLikeEmail(std::string_view value) {
  std::size_t at = value.find('@');
  if (at == 0 || at == std::string_view::npos || value.find_first_of(" \t,;<>\"", 0) != std::string_view::npos) return false;
  std::size_t dot = value.find('.', at);
  return value.find('@', at + 1) == std::string_view::npos && dot != std::string_view::npos && dot > at + 1 &&
         dot + 1 < value.size();
}

bool LooksLikeWebAddress(std::string_view value) {
  return value.find(' ') == std::string_view::npos &&
         (value.starts_with("http://") || value.starts_with("https://") || value.starts_with("www."));
}

// The comparison ignores case and includes the catch-all "Phone".
bool IsPhoneLabel(std::string_view label) {
  for (const auto& known : kPhoneLabels)
    if (AsciiUpper(label) == AsciiUpper(known.label)) return true;
  return false;
}

std::vector<std::string> Values(const std::vector<LabelledValue>& values) {
  std::vector<std::string> plain;
  for (const LabelledValue& v : values) plain.push_back(v.value);
  return plain;
}

// The card a file carries is taken as it is only when what other programs show of it is still
// what this program wrote.
bool StillAsWritten(const Contact& read) {
  Contact written = ContactOfCard(*read.cardText, read.cardNotes);
  return written.formattedName == read.formattedName && written.family == read.family && written.given == read.given &&
         Values(written.phones) == Values(read.phones) && Values(written.emails) == Values(read.emails) &&
         written.note == read.note;
}

// The card of a contact (FileContactCard) in the buffers' text and notes.
void LayOutCard(const Contact& c, bool lastNameSort, CardBuffers& buffers) {
  buffers.text.clear();
  buffers.notes.clear();
  // Text and notes are kept exactly as stored, with hasNotes following whether notes were stored.
  if (c.cardText && StillAsWritten(c)) {
    buffers.text = *c.cardText;
    buffers.hasNotes = c.cardNotes.has_value();
    if (c.cardNotes) buffers.notes = *c.cardNotes;
    return;
  }
  Lines notes{buffers.notes};
  // The contact's note lines come first in the notes, before the name suffix line, the extra facts
  // and the overflow.
  if (!c.note.empty()) ForEachLine(c.note, [&](std::string_view line) { notes.Add({}, line); });
  buffers.overflow.clear();
  CardLines lines{{buffers.text}, {buffers.overflow}};
  const std::string_view name = NameLine(c, lastNameSort, buffers, notes);
  lines.AddAll({}, name);
  // The organization is skipped when it became the name line, and an e-mail likewise below.
  if (c.organization != name) lines.AddAll({}, c.organization);
  lines.AddAll({}, c.title);
  for (const LabelledValue& phone : c.phones) lines.AddAll(phone.label, phone.value);
  for (const LabelledValue& email : c.emails)
    if (email.value != name) lines.AddAll("E-mail", email.value);
  for (const std::vector<std::string>& address : c.addresses)
    for (const std::string& line : address) lines.AddAll({}, line);
  for (const std::string& url : c.urls) lines.AddAll({}, url);
  for (const LabelledValue& fact : c.more)
    EachLine(fact.label, fact.value, [&](std::string_view prefix, std::string_view line) { notes.Add(prefix, line); });
  // The overflow goes in as one entry after everything else in the notes.
  if (lines.overflow.any) notes.Add({}, buffers.overflow);
  // Any added line sets hasNotes, even an empty line of the note.
  buffers.hasNotes = notes.any;
}

}  // namespace

// Reuses the strings already in lines. For example, street {"1 Main St", ""}, city "Springfield",
// region "IL", postal "62701" and no country give "1 Main St" and "Springfield, IL 62701".
void SetAddressLines(std::vector<std::string>& lines, std::initializer_list<std::string_view> street,
                     std::string_view city, std::string_view region, std::string_view postal, std::string_view country) {
  std::size_t count = 0;
  auto next = [&]() -> std::string& {
    if (count == lines.size()) lines.emplace_back();
    lines[count].clear();
    return lines[count++];
  };
  for (std::string_view line : street)
    if (!line.empty()) next() = line;
  std::string& place = next();
  for (std::string_view part : {city, region}) AppendJoined(place, part, ", ");
  AppendJoined(place, postal, " ");
  // An empty place line is taken back, so a country that follows overwrites that slot.
  if (place.empty()) --count;
  if (!country.empty()) next() = country;
  lines.resize(count);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string PhoneLabelOfTypes(const std::vector<std::string>& types) {
  // IPHONE is checked first and always gives "Mobile".
  if (Has(types, "IPHONE")) return "Mobile";
  for (const auto& known : kPhoneLabels) {
    std::string_view wanted = known.types;
    // Reaching the entry with no types ends the search, and "Phone" is returned.
    if (wanted.empty()) break;
    bool all = true;
    // Every comma-separated type must be present. For example, types WORK and FAX give "Work fax"
    // because that entry comes before "Fax".
    for (std::size_t start = 0; start <= wanted.size() && all;) {
      std::size_t comma = std::min(wanted.find(',', start), wanted.size());
      all = Has(types, wanted.substr(start, comma - start));
      start = comma + 1;
    }
    if (all) return known.label;
  }
  return "Phone";
}

// An unknown label gives no types.
std::string PhoneTypesOfLabel(std::string_view label) {
  for (const auto& known : kPhoneLabels)
    if (AsciiUpper(label) == AsciiUpper(known.label)) return known.types;
  return {};
}

void StartContact(Contact& c, ContactEntries& entries) {
  for (std::string* text : {&c.formattedName, &c.family, &c.given, &c.middle, &c.prefix, &c.suffix, &c.organization,
                            &c.title, &c.note})
    text->clear();
  // Clearing the card text means a contact without one is always laid out afresh, never taken as
  // written.
  c.cardText.reset();
  c.cardNotes.reset();
  entries = {};
}

void EndContact(Contact& c, const ContactEntries& entries) {
  c.phones.resize(entries.phones);
  c.emails.resize(entries.emails);
  c.addresses.resize(entries.addresses);
  c.urls.resize(entries.urls);
  c.more.resize(entries.more);
}

Contact ContactOfCard(std::string_view text, const std::optional<std::string>& notes) {
  Contact c;
  c.cardText = std::string(text);
  c.cardNotes = notes;
  std::vector<std::string> rest;
  bool named = false;
  for (const std::string& line : SplitLines(text)) {
    std::string_view trimmed = Trimmed(line);
    if (trimmed.empty()) continue;
    if (!named) {
      named = true;
      // "Smith, Ann" gives family Smith and given Ann; "Ann Lee Smith" gives given "Ann Lee" and
      // family Smith; a single word is the family name.
      c.formattedName = trimmed;
      std::size_t comma = trimmed.find(',');
      std::size_t blank = trimmed.rfind(' ');
      if (comma != std::string_view::npos) {
        c.family = Trimmed(trimmed.substr(0, comma));
        c.given = Trimmed(trimmed.substr(comma + 1));
      } else if (blank != std::string_view::npos) {
        c.given = Trimmed(trimmed.substr(0, blank));
        c.family = trimmed.substr(blank + 1);
      } else {
        c.family = trimmed;
      }
      continue;
    }
    // Each later line is tried as a phone, then an e-mail, then an unlabelled web address, and
    // otherwise goes to the note as it stands.
    auto [label, value] = LabelAndValue(trimmed);
    if (LooksLikePhone(value, IsPhoneLabel(label)))
      c.phones.push_back({label, value});
    else if (LooksLikeEmail(value))
      c.emails.push_back({label, value});
    else if (label.empty() && LooksLikeWebAddress(value))
      c.urls.push_back(value);
    else
      rest.emplace_back(trimmed);
  }
  for (const std::string& line : rest) c.note += (c.note.empty() ? "" : "\r\n") + line;
  // The card's notes follow the leftover lines after a blank line.
  if (notes && !notes->empty()) c.note += (c.note.empty() ? "" : "\r\n\r\n") + *notes;
  return c;
}

bool FileContactCard(const Contact& contact, CardStore& store, bool lastNameSort, CardBuffers& buffers) {
  LayOutCard(contact, lastNameSort, buffers);
  // The tab comes from the laid-out text. When that tab is full, nothing is filed and the result
  // is false.
  Card* card = TabAppend(store, FilingTab(buffers.text, lastNameSort));
  if (!card) return false;
  SetCardText(*card, buffers.text);
  // Notes are set only when there are some; otherwise the card's notes stay as TabAppend left
  // them.
  if (buffers.hasNotes) card->Notes = buffers.notes;
  return true;
}
