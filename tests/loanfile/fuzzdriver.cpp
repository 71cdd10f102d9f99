// SPDX-License-Identifier: GPL-3.0-or-later
// A short fuzzing run without libFuzzer, for compilers that have none: every file of the
// corpus folder, then a number of seeded mutations of them (bytes flipped, inserted, removed,
// pieces of JSON spliced in), each handed to LLVMFuzzerTestOneInput. A fault aborts.
//   fuzzdriver CORPUS_FOLDER [MUTATIONS]

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void run(const QByteArray& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
}

// The bytes come in by value, so the corpus entry stays as read and each mutation starts from an
// original file.
QByteArray mutated(QByteArray bytes, std::mt19937& engine) {
    // Besides bare tokens there are values at an edge: 2027 has no 29 February, 1e999 overflows a
    // double, and \xff cannot occur in UTF-8.
    static const QByteArray pieces[] = {"\"",
                                        "\\",
                                        "\\u0000",
                                        "{",
                                        "}",
                                        "[",
                                        "]",
                                        ",",
                                        ":",
                                        "null",
                                        "1e999",
                                        "-0",
                                        "\"12:lump:",
                                        "\"2027-02-29\"",
                                        "\xff",
                                        "\xc3\xa9",
                                        "\"version\": 2",
                                        "\"term\": 360.5",
                                        "\"loan\": \"0\"",
                                        "   ",
                                        "\n",
                                        "0.0000000000000000000000001",
                                        "99999999999999999999"};
    const int steps = 1 + static_cast<int>(engine() % 4);
    for (int i = 0; i < steps; ++i) {
        // The check for empty bytes avoids a remainder by zero, since earlier steps may have
        // removed everything.
        const qsizetype at = bytes.isEmpty() ? 0 : static_cast<qsizetype>(engine() % bytes.size());
        switch (engine() % 4) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = static_cast<char>(engine());
            break;
        case 1:
            // One to eight bytes go; remove stops at the end of the array if fewer are left.
            bytes.remove(at, 1 + static_cast<qsizetype>(engine() % 8));
            break;
        case 2:
            bytes.insert(at, pieces[engine() % std::size(pieces)]);
            break;
        default:
            // Copies up to 15 bytes from elsewhere in the input; size + 1 keeps the divisor above
            // zero for empty bytes.
            bytes.insert(at, bytes.mid(static_cast<qsizetype>(engine() % (bytes.size() + 1)),
                                       static_cast<qsizetype>(engine() % 16)));
            break;
        }
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER [MUTATIONS]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // A count that is no number gives 0, so only the corpus runs.
    const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20000;
    std::vector<QByteArray> corpus;
    // Sorting by name fixes each file's index, on which the seeded choice below depends.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            corpus.push_back(file.readAll());
    }
    // An empty corpus would divide by zero below.
    if (corpus.empty()) {
        std::fprintf(stderr, "no corpus in %s\n", argv[1]);
        return 2;
    }
    for (const QByteArray& bytes : corpus)
        run(bytes);
    std::mt19937 engine(27);
    for (long i = 0; i < mutations; ++i)
        run(mutated(corpus[engine() % corpus.size()], engine));
    std::printf("%zu corpus files and %ld mutations read\n", corpus.size(), mutations);
    return 0;
}
