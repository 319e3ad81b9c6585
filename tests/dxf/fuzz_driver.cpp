// Runs the fuzz target where libFuzzer is not at hand (the GCC build): the
// seed drawings, then a fixed number of their mutations from a fixed seed, so
// that every run checks the same inputs.
#include "DxfFixtures.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" void fuzzTargetEnd();

namespace {

QList<QByteArray> seeds()
{
    using namespace DxfFixtures;
    const QByteArray all =
        line(0, 0, 100, 50) + "0\nARC\n8\n0\n10\n10\n20\n20\n30\n0\n40\n5\n50\n30\n51\n90\n"
                              "0\nCIRCLE\n8\n0\n10\n-5\n20\n7.5\n30\n0\n40\n2.5\n"
                              "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n3\n21\n4\n31\n0\n40\n0.5\n41\n0\n42\n6.28\n"
                              "0\nPOINT\n8\n0\n10\n12.25\n20\n-3\n30\n0\n"
                              "0\nMTEXT\n8\n0\n10\n1\n20\n2\n30\n0\n40\n12.5\n41\n100\n3\nchunk\n1\n\\C1;A\\PB\n7\nStandard\n"
                              "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n"
                              "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n0\nVERTEX\n8\n0\n10\n1\n20\n1\n0\nVERTEX\n8\n0\n10\n2\n20\n3\n"
                              "0\nSEQEND\n8\n0\n";
    // An ellipse parameter of hundreds of digits once overflowed dxflib's writer.
    const QByteArray hugeParameter =
        "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n3\n21\n4\n31\n0\n40\n0.5\n41\n0\n42\n6.21e3088\n";
    // Counts that dxflib would make room by before reading a value.
    const QByteArray counted =
        "0\nLWPOLYLINE\n8\n0\n90\n2147483647\n70\n0\n10\n0\n20\n0\n10\n5\n20\n5\n"
        "0\nSPLINE\n8\n0\n71\n3\n72\n2147483647\n73\n100000000\n74\n2147483647\n40\n0\n40\n1\n"
        "10\n0\n20\n0\n10\n1\n20\n1\n11\n0\n21\n0\n"
        "0\nLEADER\n8\n0\n76\n2147483647\n10\n0\n20\n0\n10\n3\n20\n4\n";
    return {drawing(all),          drawing(line(-300, -200, -100, -150)), drawing(hugeParameter), drawing(counted),
            drawing(QByteArray()), QByteArray()};
}

const QList<QByteArray> tokens{"nan", "inf", "-inf", "1e308", "-1e308", "-1", "0", "\n", "0\nEOF\n", "0\nSECTION\n",
                               "0\nVERTEX\n8\n0\n10\n1\n20\n1\n", "0\nSEQEND\n", "90\n2147483647\n", "70\n-1\n",
                               "72\n100000000\n", "73\n2147483647\n", "74\n2147483647\n", "76\n100000000\n",
                               "3\n", "\r\n", QByteArray(3000, 'q'), QByteArray(1, '\0')};

QByteArray mutate(QByteArray input, std::mt19937 &random)
{
    const int steps = 1 + int(random() % 8);
    for (int s = 0; s < steps; ++s) {
        const int at = input.isEmpty() ? 0 : int(random() % uint32_t(input.size()));
        switch (random() % 6) {
        case 0:
            if (!input.isEmpty())
                input[at] = char(random() % 256);
            break;
        case 1:
            input.insert(at, tokens.at(int(random() % uint32_t(tokens.size()))));
            break;
        case 2:
            input.remove(at, int(random() % 40));
            break;
        case 3:
            input.truncate(at);
            break;
        case 4:
            input.insert(at, input.mid(int(random() % uint32_t(input.size() + 1)), int(random() % 200)));
            break;
        default:
            // Keep the file complete, so the mutation reaches the parser.
            if (!input.endsWith("0\nEOF\n"))
                input += "0\nEOF\n";
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 500;
    // A second argument names a file that keeps the input being run: after a
    // crash it holds the input that caused it.
    const QString keep = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // A third, "k/n", runs the k-th of n shares of the mutated inputs (the
    // seeds with the first), so that each share stays well inside its limit.
    int share = 1, shares = 1;
    if (argc > 3 && std::sscanf(argv[3], "%d/%d", &share, &shares) != 2)
        share = shares = 1;
    if (shares < 1 || share < 1 || share > shares)
        share = shares = 1;
    LLVMFuzzerInitialize(&argc, &argv);
    // A file given instead of a count is run alone (to replay a crash).
    if (argc > 1 && QFile::exists(QString::fromLocal8Bit(argv[1]))) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        file.open(QIODevice::ReadOnly);
        const QByteArray input = file.readAll();
        const int result =
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        fuzzTargetEnd();
        return result;
    }
    const QList<QByteArray> base = seeds();
    if (share == 1) {
        for (const QByteArray &seed : base)
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(seed.constData()), size_t(seed.size()));
    }
    std::mt19937 random(33);
    int ran = share == 1 ? int(base.size()) : 0;
    for (int i = 0; i < runs; ++i) {
        // Every share makes the whole sequence, so that input i is the same in each.
        const QByteArray input = mutate(base.at(i % base.size()), random);
        if (i % shares != share - 1)
            continue;
        ++ran;
        if (!keep.isEmpty()) {
            QFile file(keep);
            if (file.open(QIODevice::WriteOnly))
                file.write(input);
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    }
    fuzzTargetEnd();
    std::printf("%d inputs, no fault\n", ran);
    return 0;
}
