// Importing a comma-delimited file of 65,535 records and exporting it again, each set against
// plainly reading or writing the same bytes. The import also shows what making that many
// blank cards costs by itself, the floor under any reader of the store.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "files/csv.h"
#include "platform/messages.h"

namespace {

// Record count shared by the generator and by the import check, which fails the run unless the
// store ends up with exactly this many cards.
constexpr int kRecords = 65535;

// Returns a word whose length is drawn from min to max inclusive; for example, min 3 and max 8
// give 3 + random() % 6, so 3 to 8 letters. min must be at least 1 because word[0] is written.
std::string Word(std::mt19937& random, int min, int max) {
  std::string word(min + random() % (max - min + 1), 'a');
  for (char& c : word) c = static_cast<char>('a' + random() % 26);
  // Shifts the first letter from the lowercase range to the matching capital.
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// Address records of five quoted fields: name, company, street, town, phone.
std::string CsvFile() {
  // A fixed seed makes every run generate the same bytes, so timings from different runs compare
  // like for like.
  std::mt19937 random(65535);
  std::string file;
  for (int i = 0; i < kRecords; ++i) {
    // A field at the start of a line (empty file, or last byte '\n') opens with a bare quote, and
    // any other field with comma-quote. No generated field holds a quote or a comma, so nothing
    // needs escaping.
    for (std::string field : {Word(random, 3, 8) + " " + Word(random, 4, 10), Word(random, 4, 12) + " Inc.",
                              std::to_string(random() % 999 + 1) + " " + Word(random, 4, 10) + " St",
                              Word(random, 4, 10), "555-" + std::to_string(1000 + random() % 9000)})
      file.append(file.empty() || file.back() == '\n' ? "\"" : ",\"").append(field).append("\"");
    // CRLF ends each record, and its '\n' is what tells the next record's first field to drop the
    // comma.
    file.append("\r\n");
  }
  return file;
}

std::string Path(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Members are initialised in declaration order, so the bytes exist before the constructor writes
// them to the temp file. The in-memory copy sizes the plain-read buffers, and the destructor
// deletes the file.
struct Fixture {
  std::string bytes = CsvFile();
  std::string path = Path("quendry-bench.csv");
  Fixture() {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  ~Fixture() { std::remove(path.c_str()); }
};

void BM_CsvImport(benchmark::State& state) {
  SetUserInterface(nullptr);
  Fixture fixture;
  ExchangeOptions settings;
  // Totals in seconds over all iterations. Only the import time is handed to the framework; the
  // other two feed the counters.
  double import = 0, read = 0, cards = 0;
  for (auto _ : state) {
    // What the store alone costs: as many blank cards as the file has records.
    {
      CardStore blank;
      auto start = std::chrono::steady_clock::now();
      // i % kTabCount spreads the blank cards round-robin over every tab. The store is destroyed
      // after the clock is read, so its teardown is not counted.
      for (int i = 0; i < kRecords; ++i) TabAppend(blank, i % kTabCount);
      cards += Seconds(start);
    }

    auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(fixture.path.c_str(), "rb");
    // The buffer is allocated inside the timed span, as any reader would have to allocate one.
    std::string bytes(fixture.bytes.size(), '\0');
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    read += Seconds(start);

    CardStore store;
    start = std::chrono::steady_clock::now();
    file = std::fopen(fixture.path.c_str(), "rb");
    bool ok = ImportCsv(file, store, settings).Read();
    std::fclose(file);
    double seconds = Seconds(start);
    import += seconds;
    // With UseManualTime, this import time alone is the reported iteration time.
    state.SetIterationTime(seconds);
    if (!ok || TotalCardCount(store) != kRecords) state.SkipWithError("import failed");
  }
  state.counters["file_MB"] = fixture.bytes.size() / 1e6;
  state.counters["read_ms"] = read * 1000 / state.iterations();
  state.counters["cards_ms"] = cards * 1000 / state.iterations();
  // For example, 120 ms of import against 8 ms of plain reading gives a ratio of 15.
  state.counters["ratio"] = import / read;
}

void BM_CsvExport(benchmark::State& state) {
  SetUserInterface(nullptr);
  Fixture fixture;
  ExchangeOptions settings;
  CardStore store;
  std::FILE* in = std::fopen(fixture.path.c_str(), "rb");
  // The store is filled once, outside the loop, so each iteration exports the same cards.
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
    // The buffer is twice the input's size and is cut back to the count fread returns, because the
    // exported file's size can differ from the input's.
    std::string bytes(fixture.bytes.size() * 2, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    // The exported size, not the input's, is what file_MB reports.
    size = bytes.size();
    // The clock starts only after the reread, so only the plain write is timed.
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

// Each benchmark runs for at least 2 seconds, reporting the manual times in milliseconds.
BENCHMARK(BM_CsvImport)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CsvExport)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
