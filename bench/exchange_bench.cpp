// Reading files of 65,535 cards in each exchange format (comma-delimited, contacts CSV, vCard)
// and exporting the comma-delimited one again, each set against plainly reading or writing the
// same bytes in the same run. The imports also show what making that many blank cards costs by
// itself, the floor under any reader of the store.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "files/contacts_csv.h"
#include "files/csv.h"
#include "files/vcard.h"
#include "platform/messages.h"

namespace {

constexpr int kRecords = 65535;

std::string Word(std::mt19937& random, int min, int max) {
  std::string word(min + random() % (max - min + 1), 'a');
  for (char& c : word) c = static_cast<char>('a' + random() % 26);
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// Address records of five quoted fields: name, company, street, town, phone.
std::string CsvFile() {
  std::mt19937 random(65535);
  std::string file;
  for (int i = 0; i < kRecords; ++i) {
    for (std::string field : {Word(random, 3, 8) + " " + Word(random, 4, 10), Word(random, 4, 12) + " Inc.",
                              std::to_string(random() % 999 + 1) + " " + Word(random, 4, 10) + " St",
                              Word(random, 4, 10), "555-" + std::to_string(1000 + random() % 9000)})
      file.append(file.empty() || file.back() == '\n' ? "\"" : ",\"").append(field).append("\"");
    file.append("\r\n");
  }
  return file;
}

// The same addresses as contacts in Google's layout, in UTF-8 with a few accented letters.
std::string ContactsCsvFile() {
  std::mt19937 random(65535);
  std::string file = "First Name,Last Name,Organization Name,E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value,"
                     "Address 1 - Street,Address 1 - City,Notes\r\n";
  for (int i = 0; i < kRecords; ++i)
    file += Word(random, 3, 8) + "\xC3\xA9," + Word(random, 4, 10) + "," + Word(random, 4, 12) + " Inc.," +
            Word(random, 3, 8) + "@example.com,Mobile,555-" + std::to_string(1000 + random() % 9000) + "," +
            std::to_string(random() % 999 + 1) + " " + Word(random, 4, 10) + " St," + Word(random, 4, 10) +
            ",\"Met at the fair\nLikes tea\"\r\n";
  return file;
}

// The same addresses as vCards 3.0, as phones write them.
std::string VCardFile() {
  std::mt19937 random(65535);
  std::string file;
  for (int i = 0; i < kRecords; ++i) {
    std::string given = Word(random, 3, 8), family = Word(random, 4, 10);
    file += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + family + ";" + given + ";;;\r\nFN:" + given + " " + family +
            "\r\nORG:" + Word(random, 4, 12) + " Inc.\r\nTEL;TYPE=CELL:555-" + std::to_string(1000 + random() % 9000) +
            "\r\nEMAIL;TYPE=INTERNET:" + given + "@example.com\r\nADR;TYPE=HOME:;;" + std::to_string(random() % 999 + 1) +
            " " + Word(random, 4, 10) + " St;" + Word(random, 4, 10) + ";;;\r\nNOTE:Met at the fair\\nLikes tea\r\n" +
            "END:VCARD\r\n";
  }
  return file;
}

// A file of this run's own, so that two runs side by side do not write over each other's.
std::string Path(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Fixture {
  std::string bytes;
  std::string path;
  explicit Fixture(std::string content = CsvFile(), const char* name = "quendry-bench.csv")
      : bytes(std::move(content)), path(Path(name)) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  ~Fixture() { std::remove(path.c_str()); }
};

// Times `import` on the fixture's file against reading its bytes plainly.
template <typename Import>
void ImportAgainstRead(benchmark::State& state, const Fixture& fixture, Import import) {
  SetUserInterface(nullptr);
  double imported = 0, read = 0, cards = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(fixture.path.c_str(), "rb");
    std::string bytes(fixture.bytes.size(), '\0');
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    read += Seconds(start);

    CardStore store;
    start = std::chrono::steady_clock::now();
    file = std::fopen(fixture.path.c_str(), "rb");
    bool ok = import(file, store).Read();
    std::fclose(file);
    double seconds = Seconds(start);
    imported += seconds;
    state.SetIterationTime(seconds);
    if (!ok || TotalCardCount(store) != kRecords) state.SkipWithError("import failed");

    // The floor under any reader: making the same cards, with their texts and notes, once more
    // from a list of them.
    std::vector<Card> made;
    for (int tab = 0; tab < kTabCount; ++tab)
      for (const Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card)) made.push_back(*card);
    CardStore copy;
    start = std::chrono::steady_clock::now();
    for (const Card& card : made) {
      Card* copied = TabAppend(copy, card.TabLetter - 'A');
      SetCardText(*copied, card.Text);
      copied->Notes = card.Notes;
    }
    cards += Seconds(start);
  }
  state.counters["file_MB"] = fixture.bytes.size() / 1e6;
  state.counters["read_ms"] = read * 1000 / state.iterations();
  state.counters["cards_ms"] = cards * 1000 / state.iterations();
  state.counters["ratio"] = imported / read;
  state.counters["cards_ratio"] = cards / read;
}

void BM_CsvImport(benchmark::State& state) {
  ExchangeOptions settings;
  ImportAgainstRead(state, Fixture(), [&](std::FILE* file, CardStore& store) { return ImportCsv(file, store, settings); });
}

void BM_ContactsCsvImport(benchmark::State& state) {
  ImportAgainstRead(state, Fixture(ContactsCsvFile(), "quendry-bench-contacts.csv"),
                    [](std::FILE* file, CardStore& store) { return ImportContactsCsv(file, store, false); });
}

void BM_VCardImport(benchmark::State& state) {
  ImportAgainstRead(state, Fixture(VCardFile(), "quendry-bench.vcf"),
                    [](std::FILE* file, CardStore& store) { return ImportVCard(file, store, false); });
}

void BM_CsvExport(benchmark::State& state) {
  SetUserInterface(nullptr);
  Fixture fixture;
  ExchangeOptions settings;
  CardStore store;
  std::FILE* in = std::fopen(fixture.path.c_str(), "rb");
  ImportCsv(in, store, settings);
  std::fclose(in);
  std::string out = Path("quendry-bench-out.csv");
  double exported = 0, written = 0;
  std::size_t size = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(out.c_str(), "wb");
    bool ok = ExportCsv(file, store, settings).Written();
    std::fclose(file);
    double seconds = Seconds(start);
    exported += seconds;
    state.SetIterationTime(seconds);
    if (!ok) state.SkipWithError("export failed");

    // The same bytes again, written plainly.
    file = std::fopen(out.c_str(), "rb");
    std::string bytes(fixture.bytes.size() * 2, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    size = bytes.size();
    start = std::chrono::steady_clock::now();
    file = std::fopen(out.c_str(), "wb");
    benchmark::DoNotOptimize(std::fwrite(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    written += Seconds(start);
  }
  std::remove(out.c_str());
  state.counters["file_MB"] = size / 1e6;
  state.counters["write_ms"] = written * 1000 / state.iterations();
  state.counters["ratio"] = exported / written;
}

BENCHMARK(BM_CsvImport)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ContactsCsvImport)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_VCardImport)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CsvExport)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
