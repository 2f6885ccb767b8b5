// Writes a data file for the sorters' benchmark: a few sellers and creditors, the rest
// buyers and goods in no order, names with Polish letters (Mazovia bytes).
//   gen_datafile OUTPUT RECORDS [SEED [SHAPE]]
// SHAPE is the shape of the names: "mixed" (the default: firms of a few words and a
// number), "same-name" (every record the same name of 66 bytes, the sort's slowest
// shape: nothing tells the records apart before their names end) or "shared-prefix"
// (every name the same 60 bytes and then a number: a long way to the first difference).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/textfile.h"

namespace {

constexpr std::string_view Firms[] = {
    "Hurtownia"_mz, "Sklep"_mz, "Apteka"_mz, "Zakład"_mz, "Piekarnia"_mz, "Biuro"_mz, "Przedsiębiorstwo"_mz,
    "Spółdzielnia"_mz, "Firma"_mz, "Pracownia"_mz, "Warsztat"_mz, "Księgarnia"_mz};
constexpr std::string_view Names[] = {
    "Żuraw"_mz, "Łączka"_mz, "Ślęza"_mz, "Dąb"_mz, "Źródło"_mz, "Ćma"_mz, "Sowa"_mz, "Orzeł"_mz, "Jaskółka"_mz,
    "Wierzba"_mz, "Łoś"_mz, "Żubr"_mz, "Sęk"_mz, "Miód"_mz, "Róża"_mz, "Gąska"_mz, "Pszczółka"_mz, "Jeż"_mz,
    "Świt"_mz, "Zorza"_mz};
constexpr std::string_view Regions[] = {"Polski"_mz, "Mazowiecki"_mz, "Śląski"_mz, "Pomorski"_mz,
                                        "Małopolski"_mz, "Wielki"_mz, "Mały"_mz, "Złoty"_mz, "Srebrny"_mz,
                                        "Zielony"_mz};
constexpr std::string_view Streets[] = {"Długa"_mz, "Krótka"_mz, "Polna"_mz, "Leśna"_mz, "Ogrodowa"_mz,
                                        "Słoneczna"_mz, "Źródlana"_mz, "Żytnia"_mz, "Łąkowa"_mz, "Kościelna"_mz};
constexpr std::string_view Cities[] = {"Warszawa"_mz, "Kraków"_mz, "Łódź"_mz, "Wrocław"_mz, "Poznań"_mz,
                                       "Gdańsk"_mz, "Szczecin"_mz, "Bydgoszcz"_mz, "Lublin"_mz, "Białystok"_mz};
constexpr std::string_view Payments[] = {"gotówką"_mz, "przelew 7 dni"_mz, "przelew 14 dni"_mz,
                                         "przelew 30 dni"_mz, "czek"_mz};
constexpr std::string_view Goods[] = {"Papier"_mz, "Długopis"_mz, "Zeszyt"_mz, "Ołówek"_mz, "Segregator"_mz,
                                      "Koperta"_mz, "Taśma"_mz, "Klej"_mz, "Gumka"_mz, "Teczka"_mz,
                                      "Kalendarz"_mz, "Notes"_mz, "Tusz"_mz, "Toner"_mz, "Płyta"_mz,
                                      "Śruba"_mz, "Żarówka"_mz, "Łata"_mz};
constexpr std::string_view Colours[] = {"biały"_mz, "czarny"_mz, "żółty"_mz, "zielony"_mz,
                                        "łączony"_mz, "średni"_mz, "duży"_mz, "mały"_mz};
constexpr std::string_view Rates[] = {"22", "7", "0", "100"};

std::mt19937_64 Rng;

template <std::size_t N>
std::string_view Pick(const std::string_view (&words)[N]) {
  return words[Rng() % N];
}

std::string Digits(int count) {
  std::string d;
  for (int i = 0; i < count; ++i) d += static_cast<char>('0' + Rng() % 10);
  return d;
}

enum class Shape { Mixed, SameName, SharedPrefix };
Shape NameShape = Shape::Mixed;

// 66 and 60 bytes.
constexpr std::string_view SameName = "Przedsiębiorstwo Handlowo-Usługowe Żuraw Mazowiecki Spółka Jawna A"_mz;
constexpr std::string_view SharedPrefix = "Przedsiębiorstwo Handlowo-Usługowe Żuraw Mazowiecki Oddział "_mz;
static_assert(SameName.size() == 66 && SharedPrefix.size() == 60);

// The shape's name, when it is not the mixed one.
bool ShapedName(std::string& name) {
  if (NameShape == Shape::SameName) name = SameName;
  else if (NameShape == Shape::SharedPrefix) name = std::string(SharedPrefix) + std::to_string(Rng() % 10000000);
  return NameShape != Shape::Mixed;
}

std::string PartyName() {
  std::string name;
  if (ShapedName(name)) return name;
  return std::string(Pick(Firms)) + " " + std::string(Pick(Names)) + " " + std::string(Pick(Regions)) + " " +
         std::to_string(Rng() % 100000);
}

std::string GoodsName() {
  std::string name;
  if (ShapedName(name)) return name;
  return std::string(Pick(Goods)) + " " + std::string(Pick(Colours)) + " " + std::to_string(Rng() % 1000);
}

std::string Address() {
  return "ul. " + std::string(Pick(Streets)) + " " + std::to_string(1 + Rng() % 200) + ", " + Digits(2) + "-" +
         Digits(3) + " " + std::string(Pick(Cities));
}

std::string Nip() { return Digits(3) + "-" + Digits(3) + "-" + Digits(2) + "-" + Digits(2); }

void WriteParty(TextWriter& w, char code) {
  WriteTextLine(w, std::string(1, code));
  WriteTextLine(w, PartyName());
  WriteTextLine(w, Address());
  WriteTextLine(w, code == '@' ? std::string(Pick(Payments)) : "PKO BP " + Digits(26));
  WriteTextLine(w, Nip());
}

void WriteGoods(TextWriter& w) {
  WriteTextLine(w, "&");
  WriteTextLine(w, GoodsName());
  WriteTextLine(w, Digits(2) + "." + Digits(2) + "." + Digits(2));
  WriteTextLine(w, Pick(Rates));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view shape = argc > 4 ? argv[4] : "mixed";
  if (argc < 3 || (shape != "mixed" && shape != "same-name" && shape != "shared-prefix")) {
    std::fprintf(stderr, "usage: gen_datafile OUTPUT RECORDS [SEED [mixed|same-name|shared-prefix]]\n");
    return 2;
  }
  NameShape = shape == "same-name" ? Shape::SameName : shape == "shared-prefix" ? Shape::SharedPrefix : Shape::Mixed;
  const long records = std::atol(argv[2]);
  Rng.seed(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 2000);
  // A handful of sellers and creditors, as a real file holds; the rest shuffled.
  const long tables = records < 20 ? records / 4 : 5;
  std::vector<char> kinds;
  kinds.reserve(static_cast<std::size_t>(records));
  for (long i = 0; i < records; ++i)
    kinds.push_back(i < tables ? '#' : i < 2 * tables ? '$' : (i % 2 ? '@' : '&'));
  for (std::size_t i = kinds.size(); i > 1; --i) std::swap(kinds[i - 1], kinds[Rng() % i]);
  TextWriter w;
  if (CreateTextWriter(w, argv[1]) != 0) {
    std::fprintf(stderr, "gen_datafile: cannot create %s\n", argv[1]);
    return 1;
  }
  for (char k : kinds) {
    if (k == '&') WriteGoods(w);
    else WriteParty(w, k);
  }
  if (CloseTextWriter(w) != 0) {
    std::fprintf(stderr, "gen_datafile: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
