#include "files/contacts_csv.h"

#include <algorithm>
#include <array>
#include <map>

#include "files/byte_stream.h"
#include "files/text_encoding.h"
#include "platform/ansi.h"

namespace {

enum class Field {
  Skip, Prefix, Given, Middle, Family, Suffix, FullName, Nickname, Organization, Department, Title,
  Phone, Email, Web, Note, Birthday, Address, PairLabel, PairValue, Other,
};

enum AddressPart { PoBox, Extended, Street, Street2, Street3, City, Region, Postal, Country, Formatted, kAddressParts };

struct Column {
  Field field = Field::Other;
  std::string label;  // a phone's label; the header itself for Other
  std::string group;  // the address or numbered pair the column belongs to
  int part = 0;       // AddressPart
};

// Lower case within Windows-1252, enough to compare headers.
std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) b += 0x20;
    lower += static_cast<char>(b);
  }
  return lower;
}

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

struct Named {
  const char* header;
  Field field;
  const char* label;
};

// Headers of the common layouts, in lower case (Windows-1252).
const Named kHeaders[] = {
    {"title", Field::Prefix, ""},  {"name prefix", Field::Prefix, ""},  {"prefix", Field::Prefix, ""},
    {"anrede", Field::Prefix, ""}, {"first name", Field::Given, ""},   {"given name", Field::Given, ""},
    {"vorname", Field::Given, ""}, {"first", Field::Given, ""},        {"middle name", Field::Middle, ""},
    {"additional name", Field::Middle, ""}, {"weitere vornamen", Field::Middle, ""},
    {"last name", Field::Family, ""}, {"family name", Field::Family, ""}, {"surname", Field::Family, ""},
    {"nachname", Field::Family, ""}, {"last", Field::Family, ""},     {"suffix", Field::Suffix, ""},
    {"name suffix", Field::Suffix, ""}, {"name", Field::FullName, ""}, {"display name", Field::FullName, ""},
    {"full name", Field::FullName, ""}, {"anzeigename", Field::FullName, ""}, {"nickname", Field::Nickname, ""},
    {"spitzname", Field::Nickname, ""}, {"company", Field::Organization, ""}, {"organization", Field::Organization, ""},
    {"organisation", Field::Organization, ""}, {"organization name", Field::Organization, ""},
    {"firma", Field::Organization, ""}, {"department", Field::Department, ""},
    {"organization department", Field::Department, ""}, {"abteilung", Field::Department, ""},
    {"job title", Field::Title, ""}, {"organization title", Field::Title, ""}, {"position", Field::Title, ""},
    {"birthday", Field::Birthday, ""}, {"geburtstag", Field::Birthday, ""}, {"notes", Field::Note, ""},
    {"note", Field::Note, ""}, {"notizen", Field::Note, ""},
    // Phones: Outlook (English, German), Thunderbird.
    {"business phone", Field::Phone, "Work"}, {"business phone 2", Field::Phone, "Work"},
    {"home phone", Field::Phone, "Home"}, {"home phone 2", Field::Phone, "Home"},
    {"mobile phone", Field::Phone, "Mobile"}, {"business fax", Field::Phone, "Work fax"},
    {"home fax", Field::Phone, "Home fax"}, {"other fax", Field::Phone, "Fax"}, {"other phone", Field::Phone, "Other"},
    {"pager", Field::Phone, "Pager"}, {"primary phone", Field::Phone, "Main"},
    {"company main phone", Field::Phone, "Company"}, {"car phone", Field::Phone, "Car"},
    {"assistant's phone", Field::Phone, "Assistant"}, {"callback", Field::Phone, "Callback"},
    {"radio phone", Field::Phone, "Radio"}, {"tty/tdd phone", Field::Phone, "TTY/TDD"},
    {"telefon gesch\xE4" "ftlich", Field::Phone, "Work"}, {"telefon gesch\xE4" "ftlich 2", Field::Phone, "Work"},
    {"telefon privat", Field::Phone, "Home"}, {"telefon privat 2", Field::Phone, "Home"},
    {"mobiltelefon", Field::Phone, "Mobile"}, {"mobiltelefon 2", Field::Phone, "Mobile"},
    {"fax gesch\xE4" "ftlich", Field::Phone, "Work fax"}, {"fax privat", Field::Phone, "Home fax"},
    {"weiteres fax", Field::Phone, "Fax"}, {"weiteres telefon", Field::Phone, "Other"},
    {"haupttelefon", Field::Phone, "Main"}, {"telefon firma", Field::Phone, "Company"},
    {"autotelefon", Field::Phone, "Car"}, {"telefon assistent", Field::Phone, "Assistant"},
    {"r\xFC" "ckmeldung", Field::Phone, "Callback"}, {"funktelefon", Field::Phone, "Radio"},
    {"telefon f\xFCr h\xF6rbehinderte", Field::Phone, "TTY/TDD"}, {"work phone", Field::Phone, "Work"},
    {"fax number", Field::Phone, "Fax"}, {"pager number", Field::Phone, "Pager"},
    {"mobile number", Field::Phone, "Mobile"},
    // Columns of groups, pictures and sorting helpers stay out.
    {"labels", Field::Skip, ""}, {"group membership", Field::Skip, ""}, {"categories", Field::Skip, ""},
    {"kategorien", Field::Skip, ""}, {"photo", Field::Skip, ""}, {"file as", Field::Skip, ""},
    {"initials", Field::Skip, ""}, {"initialen", Field::Skip, ""},
};

// Address columns: the address they belong to and their part.
struct AddressHeader {
  const char* header;
  const char* group;
  int part;
};
const AddressHeader kAddressHeaders[] = {
    {"stra\xDF" "e gesch\xE4" "ftlich", "work", Street}, {"stra\xDF" "e gesch\xE4" "ftlich 2", "work", Street2},
    {"stra\xDF" "e gesch\xE4" "ftlich 3", "work", Street3}, {"ort gesch\xE4" "ftlich", "work", City},
    {"region gesch\xE4" "ftlich", "work", Region}, {"postleitzahl gesch\xE4" "ftlich", "work", Postal},
    {"land/region gesch\xE4" "ftlich", "work", Country}, {"postfach gesch\xE4" "ftlich", "work", PoBox},
    {"stra\xDF" "e privat", "home", Street}, {"stra\xDF" "e privat 2", "home", Street2},
    {"stra\xDF" "e privat 3", "home", Street3}, {"ort privat", "home", City},
    {"bundesland/kanton privat", "home", Region}, {"region privat", "home", Region},
    {"postleitzahl privat", "home", Postal}, {"land/region privat", "home", Country},
    {"postfach privat", "home", PoBox}, {"weitere stra\xDF" "e", "other", Street},
    {"weitere stra\xDF" "e 2", "other", Street2}, {"weitere stra\xDF" "e 3", "other", Street3},
    {"weiterer ort", "other", City}, {"weitere region", "other", Region},
    {"weiteres bundesland/kanton", "other", Region}, {"weitere postleitzahl", "other", Postal},
    {"weiteres land/weitere region", "other", Country}, {"weiteres postfach", "other", PoBox},
};

// "home street", "business postal code", "work zipcode", "other address po box", ...
bool ClassifyEnglishAddress(std::string_view h, Column& column) {
  static const std::pair<const char*, const char*> kPlaces[] = {
      {"home ", "home"}, {"business ", "work"}, {"work ", "work"}, {"other ", "other"}};
  static const std::pair<const char*, int> kParts[] = {
      {"street", Street}, {"street 2", Street2}, {"street 3", Street3}, {"address", Street},
      {"address 2", Street2}, {"address 3", Street3}, {"city", City}, {"state", Region},
      {"region", Region}, {"postal code", Postal}, {"zipcode", Postal}, {"zip code", Postal},
      {"zip", Postal}, {"country", Country}, {"country/region", Country}, {"address po box", PoBox},
      {"po box", PoBox}};
  for (const auto& [place, group] : kPlaces) {
    if (!h.starts_with(place)) continue;
    for (const auto& [part, index] : kParts)
      if (h.substr(std::string_view(place).size()) == part) {
        column = {Field::Address, "", group, index};
        return true;
      }
  }
  return false;
}

// Google's numbered columns: "Phone 1 - Value" with "Phone 1 - Label", "Address 2 - City", ...
bool ClassifyNumbered(std::string_view h, std::string_view header, Column& column) {
  std::size_t dash = h.find(" - ");
  if (dash == std::string_view::npos) return false;
  std::string_view item = h.substr(0, dash), what = h.substr(dash + 3);
  std::string_view kind = item.substr(0, item.find_last_not_of("0123456789 ") + 1);
  column.group = std::string(item);
  bool labelColumn = what == "label" || what == "type";
  if (kind == "address") {
    static const std::pair<const char*, int> kParts[] = {
        {"formatted", Formatted}, {"street", Street}, {"city", City}, {"po box", PoBox}, {"region", Region},
        {"postal code", Postal}, {"country", Country}, {"extended address", Extended}};
    column.field = Field::Skip;
    for (const auto& [name, part] : kParts)
      if (what == name) column = {Field::Address, "", std::string(item), part};
    return true;
  }
  if (kind == "organization") {
    column.field = what == "name" ? Field::Organization : what == "title" ? Field::Title
                 : what == "department" ? Field::Department : Field::Skip;
    return true;
  }
  if (labelColumn) {
    column.field = Field::PairLabel;
  } else if (what != "value") {
    column.field = Field::Skip;
  } else {
    column.field = kind == "phone" ? Field::Phone : kind == "e-mail" || kind == "email" ? Field::Email
                 : kind == "website" ? Field::Web : Field::PairValue;
    column.label = std::string(header.substr(0, header.find_last_not_of("0123456789 ", dash - 1) + 1));
  }
  return true;
}

// A phone's label from the words of a header no table names ("Phone (Mobile)", "Handy", ...).
std::string PhoneLabelOfWords(std::string_view h) {
  bool fax = Contains(h, "fax");
  bool work = Contains(h, "work") || Contains(h, "business") || Contains(h, "gesch\xE4" "ft") || Contains(h, "office");
  bool home = Contains(h, "home") || Contains(h, "privat");
  if (Contains(h, "mobil") || Contains(h, "cell") || Contains(h, "handy")) return "Mobile";
  if (fax) return work ? "Work fax" : home ? "Home fax" : "Fax";
  if (Contains(h, "pager")) return "Pager";
  return work ? "Work" : home ? "Home" : "Phone";
}

Column Classify(std::string_view written) {
  const std::string header = Trimmed(written);
  const std::string h = Lower(header);
  Column column;
  column.label = header;
  for (const Named& named : kHeaders)
    if (h == named.header) return {named.field, named.label, "", 0};
  for (const AddressHeader& address : kAddressHeaders)
    if (h == address.header) return {Field::Address, "", address.group, address.part};
  if (ClassifyEnglishAddress(h, column) || ClassifyNumbered(h, header, column)) return column;
  if (Contains(h, "mail")) {
    // Outlook's columns beside each address: its type and display name.
    bool beside = Contains(h, "type") || Contains(h, "typ") || Contains(h, "display") || Contains(h, "angezeigt");
    return {beside ? Field::Skip : Field::Email, "", "", 0};
  }
  if (Contains(h, "phonetic") || Contains(h, "yomi")) return {Field::Skip, "", "", 0};
  if (Contains(h, "phone") || Contains(h, "telefon") || Contains(h, "mobil") || Contains(h, "fax") ||
      Contains(h, "pager") || Contains(h, "handy") || h == "tel" || h == "cell")
    return {Field::Phone, PhoneLabelOfWords(h), "", 0};
  if (Contains(h, "web") || Contains(h, "url") || Contains(h, "homepage")) return {Field::Web, "", "", 0};
  if (Contains(h, "note") || Contains(h, "notiz")) return {Field::Note, "", "", 0};
  return column;
}

// Values address books write into columns nobody filled in.
bool IsPlaceholder(std::string_view value) {
  static const char* const kPlaceholders[] = {"0/0/00", "0.0.00", "00.00.00", "00.00.0000", "unspecified",
                                              "nicht angegeben", "normal", "false", "falsch", "aus"};
  const std::string lower = Lower(value);
  return std::any_of(std::begin(kPlaceholders), std::end(kPlaceholders), [&](const char* p) { return lower == p; });
}

// Google puts several values in one cell, separated by " ::: ".
std::vector<std::string> Values(const std::string& cell) {
  std::vector<std::string> values;
  for (std::size_t start = 0; start <= cell.size();) {
    std::size_t end = std::min(cell.find(" ::: ", start), cell.size());
    if (std::string value = Trimmed(cell.substr(start, end - start)); !value.empty()) values.push_back(value);
    start = end + 5;
  }
  return values;
}

Contact ContactOfRow(const std::vector<Column>& columns, const std::vector<std::string>& row) {
  Contact c;
  std::map<std::string, std::string> pairLabels;
  std::vector<std::string> addressOrder;
  std::map<std::string, std::array<std::string, kAddressParts>> addresses;
  std::string department;
  for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i)
    if (columns[i].field == Field::PairLabel) {
      std::string label = Trimmed(row[i]);
      if (label.starts_with("* ")) label.erase(0, 2);  // Google marks the primary entry
      pairLabels[columns[i].group] = label;
    }
  for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
    const Column& col = columns[i];
    const std::string value = Trimmed(row[i]);
    if (value.empty()) continue;
    auto pairLabel = pairLabels.find(col.group);
    const std::string& label = !col.group.empty() && pairLabel != pairLabels.end() && !pairLabel->second.empty()
                                  ? pairLabel->second : col.label;
    switch (col.field) {
      case Field::Skip: case Field::PairLabel: break;
      case Field::Prefix: c.prefix = value; break;
      case Field::Given: c.given = value; break;
      case Field::Middle: c.middle = value; break;
      case Field::Family: c.family = value; break;
      case Field::Suffix: c.suffix = value; break;
      case Field::FullName: c.formattedName = value; break;
      case Field::Organization: c.organization = value; break;
      case Field::Department: department = value; break;
      case Field::Title: c.title = value; break;
      case Field::Note: c.note += (c.note.empty() ? "" : "\r\n") + value; break;
      case Field::Nickname: c.more.push_back({"Nickname", value}); break;
      case Field::Birthday:
        if (!IsPlaceholder(value)) c.more.push_back({"Birthday", value});
        break;
      case Field::Phone:
        for (const std::string& v : Values(value)) c.phones.push_back({label.empty() ? "Phone" : label, v});
        break;
      case Field::Email:
        for (const std::string& v : Values(value)) c.emails.push_back({"", v});
        break;
      case Field::Web:
        for (const std::string& v : Values(value)) c.urls.push_back(v);
        break;
      case Field::Address:
        if (!addresses.count(col.group)) addressOrder.push_back(col.group);
        addresses[col.group][col.part] = value;
        break;
      case Field::PairValue:
        for (const std::string& v : Values(value)) c.more.push_back({label, v});
        break;
      case Field::Other:
        if (!IsPlaceholder(value)) c.more.push_back({col.label, value});
        break;
    }
  }
  c.organization = JoinNonEmpty({c.organization, department}, ", ");
  for (const std::string& group : addressOrder) {
    const auto& a = addresses[group];
    c.addresses.push_back(!a[Formatted].empty() ? std::vector<std::string>{a[Formatted]}
                                                : AddressLines({a[PoBox], a[Extended], a[Street], a[Street2], a[Street3]},
                                                               a[City], a[Region], a[Postal], a[Country]));
  }
  return c;
}

bool IsEmpty(const std::vector<std::string>& row) {
  return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return Trimmed(cell).empty(); });
}

// One field in the standard quoting, in UTF-8.
void AddField(std::string& out, std::string_view ansi, bool first) {
  if (!first) out += ',';
  std::string text = AnsiToUtf8(ansi);
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsvRows(std::string_view text, char delimiter) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, fieldQuoted = false;
  auto endRow = [&] {
    row.push_back(std::move(field));
    field.clear();
    if (row.size() > 1 || !row[0].empty() || fieldQuoted) rows.push_back(std::move(row));
    row.clear();
    fieldQuoted = false;
  };
  const char stopChars[] = {'"', delimiter, '\r', '\n'};
  const std::string_view stops(stopChars, sizeof stopChars);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain characters are taken a run at a time, up to the next one that means something.
    std::size_t run = quoted ? std::min(text.find('"', i), text.size()) : FindAny(text, stops, i);
    field.append(text, i, run - i);
    i = run;
    if (i == text.size()) break;
    char c = text[i];
    if (quoted) {
      if (i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else
        quoted = false;
    } else if (c == '"' && field.empty()) {
      quoted = fieldQuoted = true;
    } else if (c == delimiter) {
      row.push_back(std::move(field));
      field.clear();
      fieldQuoted = false;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
    } else {
      field += c;
    }
  }
  if (!field.empty() || !row.empty() || fieldQuoted) endRow();
  return rows;
}

char GuessCsvDelimiter(std::string_view text) {
  int commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    commas += c == ',';
    semicolons += c == ';';
    tabs += c == '\t';
  }
  if (semicolons > commas && semicolons >= tabs) return ';';
  return tabs > commas ? '\t' : ',';
}

std::vector<Contact> ParseContactsCsv(std::string_view text) {
  std::vector<std::vector<std::string>> rows = ParseCsvRows(text, GuessCsvDelimiter(text));
  std::vector<Contact> contacts;
  if (rows.empty()) return contacts;
  std::vector<Column> columns;
  for (const std::string& header : rows[0]) columns.push_back(Classify(header));
  for (std::size_t r = 1; r < rows.size(); ++r)
    if (!IsEmpty(rows[r])) contacts.push_back(ContactOfRow(columns, rows[r]));
  return contacts;
}

ReadOutcome ImportContactsCsv(std::FILE* file, CardStore& store, bool lastNameSort) {
  std::string bytes;
  if (!ReadRest(file, bytes)) return {.status = ReadStatus::Failed};
  AnsiDecoder decoder;
  std::string text;
  decoder.Decode(bytes, text);
  decoder.Finish(text);
  ReadOutcome outcome = FileContactCards(ParseContactsCsv(text), store, lastNameSort, 973);
  outcome.replaced = decoder.Replaced();
  return outcome;
}

WriteOutcome ExportContactsCsv(std::FILE* file, const CardStore& store) {
  std::vector<Contact> contacts;
  std::size_t emails = 1, phones = 1, webs = 1;
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card)) {
      if (card->Text.empty()) continue;
      contacts.push_back(ContactOfCard(card->Text, card->Notes));
      emails = std::max(emails, contacts.back().emails.size());
      phones = std::max(phones, contacts.back().phones.size());
      webs = std::max(webs, contacts.back().urls.size());
    }

  std::string out = "First Name,Middle Name,Last Name,Name Prefix,Name Suffix,Organization Name,Organization Title,Notes";
  auto numbered = [&](const char* kind, std::size_t count) {
    for (std::size_t i = 1; i <= count; ++i)
      out += std::string(",") + kind + " " + std::to_string(i) + " - Label," + kind + " " + std::to_string(i) + " - Value";
  };
  numbered("E-mail", emails);
  numbered("Phone", phones);
  numbered("Website", webs);
  out += "\r\n";

  FileWriter writer(file);
  for (const Contact& c : contacts) {
    AddField(out, c.given, true);
    for (const std::string* field : {&c.middle, &c.family, &c.prefix, &c.suffix, &c.organization, &c.title, &c.note})
      AddField(out, *field, false);
    for (std::size_t i = 0; i < emails; ++i) {
      AddField(out, i < c.emails.size() ? c.emails[i].label : "", false);
      AddField(out, i < c.emails.size() ? c.emails[i].value : "", false);
    }
    for (std::size_t i = 0; i < phones; ++i) {
      AddField(out, i < c.phones.size() ? c.phones[i].label : "", false);
      AddField(out, i < c.phones.size() ? c.phones[i].value : "", false);
    }
    for (std::size_t i = 0; i < webs; ++i) {
      AddField(out, "", false);
      AddField(out, i < c.urls.size() ? c.urls[i] : "", false);
    }
    out += "\r\n";
    writer.Put(out.data(), out.size());
    out.clear();
  }
  writer.Put(out.data(), out.size());
  if (!writer.Flush() || std::fflush(file) != 0) return {.status = WriteStatus::Failed};
  return {.countMessage = 974, .count = static_cast<int>(contacts.size())};
}
