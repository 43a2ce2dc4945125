// The declaration of what every field of the calculation input may hold,
// walked field by field: every finite end of every declared range or code
// list is refused just outside and runs just inside (through the probe, in
// an input that uses the field), and every field the reader parses has its
// row in the declaration, bound to the member it fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calinput_fixture.h"
#include "designrules/input_limits.h"
#include "designrules/seismic.h"
#include "designrules/soil_limits.h"
#include "englib/calinput.h"
#include "englib/calparsers.h"
#include "englib/frame.h"
#include "englib/inputdomain.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using calinput_fixture::kFixture;
using calinput_fixture::load;
using calinput_fixture::with_slot;

// ---------------------------------------------------------------------------
// An input as lines, edited by tag and slot

std::string_view tag_of(std::string_view line) { return line.substr(0, line.find(',')); }

class Input {
 public:
  Input() : lines_(vkstest::read_cp932_lines(kFixture)) {}
  // A line more (a later line of a one-line record wins).
  Input& add(const std::string& line) {
    lines_.push_back(line);
    return *this;
  }
  // The lines of `tag` replaced by `lines`.
  Input& replace(std::string_view tag, const std::vector<std::string>& lines) {
    std::erase_if(lines_, [&](const std::string& l) { return tag_of(l) == tag; });
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    return *this;
  }
  // Slot `slot` of a line of `tag`: the last one of a one-line record (the
  // one that holds), the first one of a list.
  Input& set(std::string_view tag, int slot, const std::string& value) {
    const bool list = kListTags.count(std::string(tag)) > 0;
    std::string* target = nullptr;
    for (std::string& l : lines_) {
      if (tag_of(l) != tag) continue;
      target = &l;
      if (list) break;
    }
    if (!target) throw std::runtime_error("no " + std::string(tag) + " line");
    *target = with_slot(*target, slot, value);
    return *this;
  }
  std::string text() const {
    std::string s;
    for (const std::string& l : lines_) s += l + "\r\n";
    return s;
  }
  const std::vector<std::string>& lines() const { return lines_; }

  static inline const std::set<std::string> kListTags = {
      "tyait", "apdyt", "josai", "etcjo", "etcjs", "kokan", "sdatu", "jdatu", "ekisd", "ekijd", "tikei", "morid",
      "ndat1", "ndat2", "ndat3", "ndat4", "ndat5", "ndat6", "ndat7", "ndat8", "kopmd", "sopmd"};

 private:
  std::vector<std::string> lines_;
};

// ---------------------------------------------------------------------------
// Inputs that use the fields: the fixture (completed state of a port quay,
// both situations, Chang's method, U-type piles, straight ground) and the
// same made to use what it leaves aside.

const std::string kGodaAtHwl = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ";
// T 8 s over the 1.8 m in front of the wall: 32.96 m by the dispersion
// relation, as the front end writes a length worked out of the period.
const std::string kGodaWave = "hwl__, 1 , 2 , 3.6 , 2 , 8 , 32.96 , 0 , 0 , 1 , 1 ";

void both_stages(Input& in) { in.set("swdat", 13, "3").add(kGodaAtHwl).add(kGodaWave); }
void curves(Input& in) { in.set("swdat", 2, "3").set("neire", 4, "5000").set("neire", 15, "5000"); }
void arbitrary(Input& in) {
  in.set("swdat", 7, "2")
      .add("josai, 0 , 2 , 10 , 5 ")
      .add("tikei, 0 , 3 ")
      .add("tikei, 30 , 3 ")
      .add("morid, 5 , 30 , 0 , 30 ");
}
// The liquefied sea layer holds the pile by the correlation from N (a
// liquefied N of 2), which keeps the coefficient of N 1000 within the one a
// layer may have.
void liquefaction(Input& in) {
  in.set("add_3", 1, "1").set("add_3", 2, ".3").set("add_3", 3, ".3");
  in.set("ekisd", 1, "1").set("ekisd", 2, "19").set("ekijd", 1, "1").set("ekijd", 2, "19");
  in.set("jdatu", 9, "8").set("ekijd", 3, "2");
}
void pipe(Input& in) {
  in.set("joken", 17, "4").add("kokan, 1000 , 12 , 1 , 0 , 0 , 0 ").set("nir_t", 2, "1").set("nir_t", 14, ".21");
}
void sea_direct(Input& in) { in.set("jdatu", 9, "1"); }
void sea_road_bridge(Input& in) { in.set("jdatu", 9, "6").set("jdatu", 12, "28000").set("nir_t", 9, "10"); }
// Every layer of 50 degrees: the steepest slope and wall friction a soil allows.
void friction_50(Input& in) {
  in.replace("sdatu", {"sdatu, 3 , 18 , 9.9 , 20 , 0 , 50 , 0 , 0 , 3 , 8 , 16000 , 0 ",
                       "sdatu,-2 , 18 , 9.9 , 20 , 0 , 50 , 0 , 0 , 3 , 10 , 20000 , 0 "});
  in.replace("jdatu", {"jdatu,-5 , 18 , 9.9 , 20 , 0 , 50 , 0 , 0 , 3 , 10 , 20000 , 0 ",
                       "jdatu,-8 , 19 , 10.9 , 21 , 0 , 50 , 0 , 0 , 3 , 20 , 40000 , 0 "});
}

// Clay on both sides: a slope no friction angle bounds.
void clay_ground(Input& in) {
  in.replace("sdatu", {"sdatu, 3 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 10 , 16000 , 0 ",
                       "sdatu,-2 , 16 , 6 , 16 , 1 , 0 , 40 , 2 , 3 , 10 , 20000 , 0 "});
  in.replace("jdatu", {"jdatu,-5 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 10 , 20000 , 0 ",
                       "jdatu,-8 , 16 , 6 , 16 , 1 , 0 , 40 , 2 , 3 , 20 , 40000 , 0 "});
}

const std::map<std::string, std::function<void(Input&)>> kContexts = {
    {"completed", [](Input&) {}},
    {"river", [](Input& in) { in.set("swdat", 16, "1"); }},
    {"curves", curves},
    {"both", both_stages},
    {"both curves", [](Input& in) { both_stages(in); curves(in); }},
    {"Goda given Hmax", [](Input& in) { both_stages(in); in.set("hwl__", 1, "2"); }},
    {"Goda computed length", [](Input& in) { both_stages(in); in.set("hwl__", 4, "1"); }},
    {"Hiroi",
     [](Input& in) {
       both_stages(in);
       in.set("wavsw", 1, "2").replace("hwl__", {"hwl__, 0 , 2 , 3 , 2 , 8 , 60 , 0 , 0 , 0 , 0 "});
     }},
    {"arbitrary", arbitrary},
    {"liquefaction", liquefaction},
    {"liquefaction direct", [](Input& in) { liquefaction(in); sea_direct(in); }},
    {"liquefaction road bridge", [](Input& in) { liquefaction(in); sea_road_bridge(in); }},
    {"liquefaction curves", [](Input& in) { curves(in); in.set("add_3", 1, "1").set("ekine", 3, "5000"); }},
    {"liquefied N curves", [](Input& in) { liquefaction(in); curves(in); in.set("ekine", 3, "5000"); }},
    {"tables", [](Input& in) { in.set("add_3", 6, "1").add("ndat1, 3 ,-2 , 0 , 20 "); }},
    {"pipe", pipe},
    {"pipe given load", [](Input& in) { pipe(in); in.set("nir_t", 15, "1"); }},
    {"chosen", [](Input& in) { in.set("joken", 17, "3").add("tyait, 1 ").add("apdyt, 1 "); }},
    {"hat", [](Input& in) { in.set("joken", 17, "10"); }},
    {"PC", [](Input& in) { in.set("joken", 17, "5"); }},
    {"linear matrix", [](Input& in) { in.set("swdat", 2, "2"); }},
    {"non-linear matrix", [](Input& in) { in.set("swdat", 2, "4"); }},
    {"sea direct", sea_direct},
    {"sea road bridge", sea_road_bridge},
    {"sea direct curves", [](Input& in) { sea_direct(in); curves(in); }},
    {"sea road bridge curves", [](Input& in) { sea_road_bridge(in); curves(in); }},
    {"liquefaction direct curves",
     [](Input& in) { liquefaction(in); sea_direct(in); curves(in); in.set("ekine", 3, "5000"); }},
    {"liquefaction road bridge curves",
     [](Input& in) { liquefaction(in); sea_road_bridge(in); curves(in); in.set("ekine", 3, "5000"); }},
    {"land road bridge",
     [](Input& in) {
       both_stages(in);
       in.set("sdatu", 9, "6").set("sdatu", 12, "28000").set("nir_t", 8, "10");
     }},
    // The cohesion grows from the clay's top, so that no C0 or K of its
    // domain turns it below 0.
    {"land clay",
     [](Input& in) {
       in.set("sdatu", 5, "1").set("sdatu", 6, "0").set("sdatu", 7, "30").set("sdatu", 8, "2").set("tjkn1", 5, "3");
     }},
    // The last sea layer a clay without an N value: N from its cohesion,
    // down to the lower limit of the calculation range.
    {"last sea layer clay without N",
     [](Input& in) {
       in.replace("jdatu", {"jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 ",
                            "jdatu,-8 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 0 , 0 , 0 "});
     }},
    // The wet weight over a layer weightless under water (and its saturated weight the most a soil has).
    {"land weights", [](Input& in) { in.set("sdatu", 3, "0").set("sdatu", 4, "30"); }},
    {"land weights heavy", [](Input& in) { in.set("sdatu", 2, "30").set("sdatu", 4, "30"); }},
    {"land weights light", [](Input& in) { in.set("sdatu", 3, "0"); }},
    {"friction 50", friction_50},
    {"clay ground", clay_ground},
    {"arbitrary given k'", [](Input& in) { arbitrary(in); in.set("neire", 10, "0").set("neire", 11, ".2"); }},
    // The correlation 3910 N^0.733 keeps the coefficient of N 1000 (6.2e5)
    // within the one a layer may have.
    {"correlation", [](Input& in) { in.set("jdatu", 9, "8"); }},
    {"correlation curves", [](Input& in) { in.set("jdatu", 9, "8"); curves(in); }},
    {"both correlation", [](Input& in) { both_stages(in); in.set("sdatu", 9, "8"); }},
    // Protection over the longest life a domain holds, so that every
    // length of protection lies within it.
    {"protection",
     [](Input& in) { in.set("cstm2", 6, "1").set("cstm2", 7, "90").set("cstm2", 8, "20").set("fsyok", 10, "150"); }},
    // A life of 20 years, over which the fastest rate a domain holds
    // corrodes no more than a sheet pile may lose.
    {"short life", [](Input& in) { in.set("fsyok", 10, "20"); }},
    {"given seabed", [](Input& in) { in.set("add_1", 6, "-10").set("add_1", 7, "-10"); }},
    // H.W.L. at L.W.L.: every rule of the residual water level gives the same level.
    {"still water", [](Input& in) { in.set("joken", 1, "0").set("joken", 4, "0"); }},
    // A smooth wall, which a friction angle of any design value holds.
    {"no wall friction",
     [](Input& in) { in.set("add_1", 1, "0").set("add_1", 2, "0").set("add_1", 3, "0").set("add_1", 4, "0"); }},
    {"given k'", [](Input& in) { in.set("neire", 11, ".2"); }},
    {"given k' without earthquake", [](Input& in) { in.set("neire", 5, "0").set("neire", 6, "0").set("neire", 10, "0"); }},
    {"given k", [](Input& in) { in.set("neire", 5, "0"); }},
    // The first sea layer's coefficient by the correlation from N, which
    // keeps N 1000 within the coefficient a layer may have.
    {"correlation", [](Input& in) { in.set("jdatu", 9, "8"); }},
    {"correlation curves", [](Input& in) { in.set("jdatu", 9, "8"); curves(in); }},
    {"construction depths", [](Input& in) { both_stages(in); in.add("sopmn, 1 ").add("sopmd, 0 , 5 "); }},
    {"user sections", [](Input& in) { in.set("joken", 17, "3").add("apdyt, 1 "); }},
};

// What every field with a finite domain may hold, and where it is tried:
// the input that uses it and the tag of the line it is set on (the field's
// first tag when none is named). The domains are written here once more on
// purpose: a domain of the declaration that is widened, or made "any", no
// longer matches its row.
struct Expected {
  const char* tag;      // the field's first tag
  int slot;
  const char* caption;
  const char* domain;
  const char* context;
  const char* line;     // nullptr: the field's first tag
  // Where the value at the low end (or just above an open one), which the
  // domain holds, no input can hold: the text of the rule's message that
  // refuses it.
  const char* low_end_refused_by_rule = nullptr;
  // What the input holds beside the value, where another field is worked
  // out of it (the seismic coefficient of its factors).
  void (*with_value)(Input&, double) = nullptr;
};

// The seismic coefficient the front end writes for the fixture's factors
// (0.15 x 1 x 0.8, 2 decimals) with one of them probed.
void seismic_of_factors(Input& in, int slot, double value) {
  double f[3] = {0.15, 1.0, 0.8};
  f[slot - 7] = value;
  in.set("neire", 6, platform::cformat("%.15g", designrules::seismic_coefficient_from_factors(f[0], f[1], f[2], 2, 0, 0)));
}

const Expected kExpected[] = {
    {"swdat", 1, "設計基準", "{1, 2}", "completed", nullptr},
    {"swdat", 2, "根入れ部の計算方法", "{1, 2, 3, 4, 5}", "curves", nullptr},
    {"swdat", 6, "永続状態・変動状態検討", "{1, 2, 3}", "completed", nullptr},
    {"swdat", 7, "地表面形状", "{1, 2}", "completed", nullptr},
    {"swdat", 8, "荷重計算方法", "{1, 2}", "arbitrary", nullptr},
    {"swdat", 9, "断面の決定方法", "digits 4", "completed", nullptr},
    {"swdat", 10, "震度の取り扱い[Ｒ．Ｗ．Ｌ．位置]", "{1, 2}", "completed", nullptr},
    {"swdat", 11, "粘性土の取り扱い[土圧強度式]", "{1, 2, 3}", "completed", nullptr},
    {"swdat", 12, "海底面～海底面-10ｍにある粘土層の土圧計算方法", "{1, 2, 3, 4}", "completed", nullptr},
    {"swdat", 13, "完成時・施工時検討", "{1, 2, 3}", "both", nullptr},
    {"swdat", 14, "震度の取り扱い[Ｌ．Ｗ．Ｌ．位置]", "{1, 2}", "completed", nullptr},
    {"swdat", 16, "港湾・漁港／河川の区分", "{0, 1}", "completed", nullptr},
    {"wavsw", 1, "波圧算定式", "{1, 2}", "both", nullptr},
    {"wavsw", 2, "消波工の有無", "{1, 2}", "Hiroi", nullptr},
    {"wavsw", 3, "検討レベル[Ｈ．Ｈ．Ｗ．Ｌ．・検討]", "{1, 2}", "completed", nullptr},
    {"wavsw", 4, "検討レベル[Ｈ．Ｈ．Ｗ．Ｌ．・作図]", "{1, 2}", "both", nullptr},
    {"wavsw", 5, "検討レベル[Ｈ．Ｗ．Ｌ．・検討]", "{1, 2}", "completed", nullptr},
    {"wavsw", 6, "検討レベル[Ｈ．Ｗ．Ｌ．・作図]", "{1, 2}", "both", nullptr},
    {"wavsw", 7, "検討レベル[Ｌ．Ｗ．Ｌ．・検討]", "{1, 2}", "completed", nullptr},
    {"wavsw", 8, "検討レベル[Ｌ．Ｗ．Ｌ．・作図]", "{1, 2}", "both", nullptr},
    {"wavsw", 9, "検討レベル[任意潮位・検討]", "{1, 2}", "completed", nullptr},
    {"wavsw", 10, "検討レベル[任意潮位・作図]", "{1, 2}", "both", nullptr},
    {"joken", 3, "残留水位の算定方法", "{0, 1, 2}", "still water", nullptr},
    {"joken", 10, "陸側-直線形状の地表面傾斜角", "(-90, 90)", "clay ground", nullptr},
    {"joken", 11, "海側の設計海底面傾斜角", "(-90, 90)", "clay ground", nullptr},
    {"joken", 12, "水の単位体積重量", "0: 水圧を考えずに計算するかを問い合わせます | [9.0, 11.0]", "completed", nullptr},
    {"joken", 13, "陸側-直線形状の上載荷重[永続状態]", "[0, 500]", "completed", nullptr},
    {"joken", 14, "陸側-直線形状の上載荷重[変動状態]", "[0, 500]", "completed", nullptr},
    {"joken", 15, "矢板頭部の許容変位量[永続状態]", "[0, 100]", "completed", nullptr},
    {"joken", 16, "矢板頭部の許容変位量[変動状態]", "[0, 100]", "completed", nullptr},
    {"joken", 17, "矢板形式", "{1, 2, 3, 4, 5, 6, 7, 10}", "completed", nullptr},
    {"joken", 18, "Ｕ形矢板", "{1, 2, 3}", "completed", nullptr},
    {"joken", 19, "材質", "{1, 2}", "completed", nullptr},
    {"joken", 19, "材質", "{1, 2, 3}", "hat", nullptr},
    {"joken", 20, "仮想海底面位置の許容変位量[永続状態]", "[0, 100]", "completed", nullptr},
    {"joken", 21, "仮想海底面位置の許容変位量[変動状態]", "[0, 100]", "completed", nullptr},
    {"tjkn1", 6, "矢板頭部の許容変位量[施工時]", "[0, 100]", "both", nullptr},
    {"tjkn1", 7, "矢板の降伏応力度[完成時]", "<=0: 矢板の材質の値を用います | [200, 600]", "completed", nullptr},
    {"tjkn1", 8, "矢板の降伏応力度[変動状態]", "<=0: 矢板の材質の値を用います | [200, 600]", "completed", nullptr},
    {"tjkn1", 9, "矢板の降伏応力度[施工時]", "<=0: 矢板の材質の値を用います | [200, 600]", "both", nullptr},
    {"tjkn1", 11, "ヤング係数", "<=0: 矢板の材質の値を用います | [180, 230]", "completed", nullptr},
    {"tjkn1", 11, "ヤング係数", "<=0: 矢板の材質の値を用います | [20, 50]", "PC", nullptr},
    {"tjkn1", 12, "ヤング係数の指数", "{0}", "completed", nullptr},
    {"tjkn1", 13, "仮想海底面位置の許容変位量[施工時]", "[0, 100]", "both", nullptr},
    {"neire", 1, "海側土層[Ｃ型地盤、Ｓ型地盤]の設定方法", "{1, 2}", "curves", nullptr},
    {"neire", 2, "海側土層[Ｃ型地盤、Ｓ型地盤]の平均N値", "[0, +inf)", "curves", nullptr},
    {"neire", 3, "海側土層[Ｃ型地盤、Ｓ型地盤]のN値の増加率", "[0, +inf)", "curves", nullptr},
    {"neire", 4, "海側土層[Ｃ型地盤、Ｓ型地盤]の横抵抗定数", "(0, +inf)", "curves", nullptr},
    {"neire", 5, "照査用震度の特性値[設定方法]", "{0, 1}", "completed", nullptr},
    {"neire", 6, "照査用震度の特性値", "[0, 1.0)", "given k", nullptr},
    {"neire", 7, "地域別震度", "[0, 1.0)", "completed", nullptr, nullptr,
     [](Input& in, double v) { seismic_of_factors(in, 7, v); }},
    {"neire", 8, "地盤種別係数", "[0.5, 2.0]", "completed", nullptr, nullptr,
     [](Input& in, double v) { seismic_of_factors(in, 8, v); }},
    {"neire", 9, "重要度係数", "[0.5, 2.0]", "completed", nullptr, nullptr,
     [](Input& in, double v) { seismic_of_factors(in, 9, v); }},
    {"neire", 10, "見かけの震度の計算方法", "{0, 1, 2, 3}", "given k'", nullptr},
    {"neire", 11, "見かけの震度(直接入力)", "[0, 1.0)", "given k' without earthquake", nullptr},
    {"neire", 12, "陸側土層[Ｃ型地盤、Ｓ型地盤]の設定方法", "{1, 2}", "both curves", nullptr},
    {"neire", 13, "陸側土層[Ｃ型地盤、Ｓ型地盤]の平均N値", "[0, +inf)", "both curves", nullptr},
    {"neire", 14, "陸側土層[Ｃ型地盤、Ｓ型地盤]のN値の増加率", "[0, +inf)", "both curves", nullptr},
    {"neire", 15, "陸側土層[Ｃ型地盤、Ｓ型地盤]の横抵抗定数", "(0, +inf)", "both curves", nullptr},
    {"ekine", 1, "海側土層[Ｃ型地盤、Ｓ型地盤]の液状化時の平均N値", "[0, +inf)", "liquefaction curves", nullptr},
    {"ekine", 2, "海側土層[Ｃ型地盤、Ｓ型地盤]の液状化時のN値の増加率", "[0, +inf)", "liquefaction curves", nullptr},
    {"ekine", 3, "海側土層[Ｃ型地盤、Ｓ型地盤]の液状化時の横抵抗定数", "(0, +inf)", "liquefaction curves", nullptr},
    {"fsyok", 2, "腐食速度[海側・Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m]", "[0, 1.0]", "short life", nullptr},
    {"fsyok", 3, "腐食速度[海側・海中部]", "[0, 1.0]", "short life", nullptr},
    {"fsyok", 4, "腐食速度[海側・海底泥層中]", "[0, 1.0]", "short life", nullptr},
    {"fsyok", 6, "腐食速度[陸側・海中部]", "[0, 1.0]", "short life", nullptr},
    {"fsyok", 7, "腐食速度[陸側・海底泥層中]", "[0, 1.0]", "short life", nullptr},
    {"fsyok", 8, "腐食しろ[水側]", "[0, 20]", "river", nullptr},
    {"fsyok", 9, "腐食しろ[陸側]", "[0, 20]", "river", nullptr},
    {"fsyok", 10, "耐用年数", "[0, 150]", "completed", nullptr},
    // Unused, and still written into NEMRAT's results.
    {"fsyok", 8, "腐食しろ[水側]", "[0, 20]", "PC", nullptr},
    {"fsyok", 10, "耐用年数", "[0, 150]", "river", nullptr},
    {"fsyok", 11, "矢板の低減率[海中部]", "(0, 100]", "user sections", nullptr},
    {"fsyok", 12, "矢板の低減率[海底泥層中]", "(0, 100]", "user sections", nullptr},
    {"fsyok", 11, "矢板の低減率[海中部]", "[0, 100]", "completed", nullptr},
    {"fsyok", 12, "矢板の低減率[海底泥層中]", "[0, 100]", "completed", nullptr},
    {"fsyok", 13, "腐食後断面検討SW", "{0, 1}", "completed", nullptr},
    {"tugit", 1, "矢板の継ぎ手効率[根入れ長計算時Ｉ]", "[0.3, 1.001)", "completed", nullptr},
    {"tugit", 2, "矢板の継ぎ手効率[矢板断面計算時Ｉ]", "[0.3, 1.001)", "completed", nullptr},
    {"tugit", 3, "矢板の継ぎ手効率[矢板断面計算時Ｚ]", "[0.3, 1.001)", "completed", nullptr},
    {"tyait", englib::kEverySlot, "の矢板番号", "[1, +inf)", "chosen", nullptr},
    {"apdyt", englib::kEverySlot, "の矢板番号", "[1, +inf)", "chosen", nullptr},
    {"josai", 1, "の作用範囲 Xmin", "[0, +inf)", "arbitrary", nullptr},
    // Xmax 0 ends where every range begins at the earliest: the rule of the
    // ranges refuses it (a range has width), not the domain.
    {"josai", 2, "の作用範囲 Xmax", "[0, +inf)", "arbitrary", nullptr, "作用範囲 Xmin"},
    {"josai", 3, "[永続状態]", "[0, 500]", "arbitrary", nullptr},
    {"josai", 4, "[変動状態]", "[0, 500]", "arbitrary", nullptr},
    {"etcjo", 1, "の水平力", "[-3000, 3000]", "completed", nullptr},
    {"etcjs", 1, "の水平力", "[-3000, 3000]", "completed", nullptr},
    {"kokan", 1, "の外径", "(0, +inf)", "pipe", nullptr},
    {"kokan", 2, "の厚さ", "(0, +inf)", "pipe", nullptr},
    {"kokan", 3, "の矢板の継手(継手の有効間隔)", "[0, +inf)", "pipe", nullptr},
    {"kokan", 4, "の断面二次ﾓｰﾒﾝﾄ", "[0, +inf)", "pipe", nullptr},
    {"kokan", 5, "の断面係数", "[0, +inf)", "pipe", nullptr},
    {"kokan", 6, "の断面積", "[0, +inf)", "pipe", nullptr},
    {"sdatu", 2, "の単位体積重量[湿潤]", "(0, 30]", "land weights", "sdatu"},
    {"sdatu", 3, "の単位体積重量[水中]", "[0, 20]", "land weights heavy", "sdatu"},
    {"sdatu", 4, "の単位体積重量[飽和]", "(0, 30]", "land weights light", "sdatu"},
    {"sdatu", 5, "の土質", "{0, 1, 2, 3}", "completed", nullptr},
    {"sdatu", 6, "の内部摩擦角", "[0, 50]", "completed", nullptr},
    {"sdatu", 7, "の粘着基準面での粘着力 C0", "[0, 1000]", "land clay", "sdatu"},
    {"sdatu", 8, "の粘着勾配 K", "[0, 20]", "land clay", "sdatu"},
    {"sdatu", 9, "のK値計算方法", "{1, 2, 3, 4, 5, 6, 7, 8}", "completed", "jdatu"},
    // Where the standard curves hold the pile, 0 runs; where the run works
    // the layer's own coefficient out, the value it comes from gives one.
    {"sdatu", 10, "のN値", "[0, 1000]", "correlation curves", "jdatu"},
    {"sdatu", 11, "の地盤反力係数", "[0, 1000000]", "sea direct curves", "jdatu"},
    {"sdatu", 12, "の変形係数 E0", "[0, +inf)", "sea road bridge curves", "jdatu"},
    {"sdatu", 10, "のN値", "[0.1, 1000]", "correlation", "jdatu"},
    {"sdatu", 11, "の地盤反力係数", "[150, 1000000]", "sea direct", "jdatu"},
    {"sdatu", 12, "の変形係数 E0", "[280, +inf)", "sea road bridge", "jdatu"},
    // Every land layer of the construction stage, the one above its seabed too.
    {"sdatu", 10, "のN値", "[0.1, 1000]", "both correlation", "sdatu"},
    {"ekisd", 1, "の液状化", "{0, 1}", "liquefaction", nullptr},
    {"ekisd", 2, "の泥水比重 γs", "[10, 30]", "liquefaction", nullptr},
    {"ekisd", 2, "の泥水比重 γs", "0 | [10, 30]", "completed", nullptr},
    {"ekisd", 3, "の液状化時のN値", "[0, 1000]", "liquefied N curves", "ekijd"},
    {"ekisd", 3, "の液状化時のN値", "[0.1, 1000]", "liquefaction", "ekijd"},
    {"ekisd", 4, "の液状化時の地盤反力係数", "[0, 1000000]", "liquefaction direct curves", "ekijd"},
    {"ekisd", 5, "の液状化時の変形係数 E0", "[0, +inf)", "liquefaction road bridge curves", "ekijd"},
    {"ekisd", 4, "の液状化時の地盤反力係数", "[150, 1000000]", "liquefaction direct", "ekijd"},
    {"ekisd", 5, "の液状化時の変形係数 E0", "[280, +inf)", "liquefaction road bridge", "ekijd"},
    {"tikei", 1, "のX座標", "[0, +inf)", "arbitrary", nullptr},
    {"morid", 2, "の単位体積重量[湿潤]", "(0, 30]", "arbitrary", nullptr},
    {"morid", 3, "の単位体積重量[水中]", "[0, 20]", "arbitrary", nullptr},
    {"morid", 4, "の単位体積重量[飽和]", "(0, 30]", "arbitrary", nullptr},
    {"morid", 4, "の単位体積重量[飽和]", "0 | (0, 30]", "arbitrary given k'", nullptr},
    {"wlvl_", 1, "波長・波圧計算用水深", "{1, 2}", "Hiroi", nullptr},
    {"hhwl_", 1, "の砕波の影響", "{1, 2}", "both", "hwl__"},
    {"hhwl_", 2, "の有義波高H1/3", "[0.1, +inf)", "both", "hwl__"},
    {"hhwl_", 3, "の波高Hmax", "[0.1, +inf)", "Goda given Hmax", "hwl__"},
    {"hhwl_", 3, "の波高HD", "[0.1, +inf)", "Hiroi", "hwl__"},
    {"hhwl_", 4, "の波長SW", "{1, 2}", "both", "hwl__"},
    // A period of 0.001 s gives no length the wave has.
    {"hhwl_", 5, "の周期T", "(0, +inf)", "Goda computed length", "hwl__", "と一致していません."},
    // No wave a formula works with is as steep as the shortest length.
    {"hhwl_", 6, "の波長L", "(0, +inf)", "both", "hwl__", "波長の1/7より高い波はありません"},
    {"hhwl_", 7, "の入射角β", "[0, 90]", "both", "hwl__"},
    {"hhwl_", 9, "の波圧の補正係数λ1", "[0.8, 1.0]", "both", "hwl__"},
    {"hhwl_", 10, "の波圧の補正係数λ2", "[0, 1.0]", "both", "hwl__"},
    {"nir_t", 1, "動水圧作用SW", "{1, 2}", "completed", nullptr},
    {"nir_t", 2, "二次応力の検討", "{1, 2}", "pipe", nullptr},
    {"nir_t", 3, "二次応力用作用荷重[横方向地盤反力係数 lmMAX計算用]", "[0, +inf)", "pipe", nullptr},
    {"nir_t", 4, "(永続状態)粘性土土圧強度式", "{0, 1, 2}", "completed", nullptr},
    {"nir_t", 5, "粘性土の土圧強度式で√内が負の場合", "{0, 1, 2, 3}", "completed", nullptr},
    {"nir_t", 6, "陸側土層の計算値または入力値を３／４する", "{0, 1}", "both", nullptr},
    {"nir_t", 7, "海側土層の計算値または入力値を３／４する", "{0, 1}", "completed", nullptr},
    {"nir_t", 8, "陸側土層のBH：矢板壁の場合の換算載荷幅", "[1, 30]", "land road bridge", nullptr},
    {"nir_t", 9, "海側土層のBH：矢板壁の場合の換算載荷幅", "[1, 30]", "sea road bridge", nullptr},
    {"nir_t", 10, "陸側土層の係数α[永続状態]", "0: 計算方法の既定値を用います | [0.5, 10]", "land road bridge", nullptr},
    {"nir_t", 11, "陸側土層の係数α[変動状態]", "0: 計算方法の既定値を用います | [0.5, 10]", "land road bridge", nullptr},
    {"nir_t", 12, "海側土層の係数α[永続状態]", "0: 計算方法の既定値を用います | [0.5, 10]", "sea road bridge", nullptr},
    {"nir_t", 13, "海側土層の係数α[変動状態]", "0: 計算方法の既定値を用います | [0.5, 10]", "sea road bridge", nullptr},
    {"nir_t", 14, "二次応力の検討[係数α]", "(0, +inf)", "pipe", nullptr},
    {"nir_t", 15, "二次応力用作用荷重", "{0, 1}", "pipe", nullptr},
    {"nir_t", 16, "二次応力用作用荷重[腐食前]", "[0, +inf)", "pipe given load", nullptr},
    {"nir_t", 17, "二次応力用作用荷重[腐食後]", "[0, +inf)", "pipe given load", nullptr},
    {"wav_t", 1, "静水圧考慮SW", "{0, 1}", "both", nullptr},
    {"add_1", 1, "壁面摩擦角[永続状態・主働側]", "[-50, 50]", "friction 50", nullptr},
    {"add_1", 2, "壁面摩擦角[永続状態・受働側]", "[-50, 50]", "friction 50", nullptr},
    {"add_1", 3, "壁面摩擦角[変動状態・主働側]", "[-50, 50]", "friction 50", nullptr},
    {"add_1", 4, "壁面摩擦角[変動状態・受働側]", "[-50, 50]", "friction 50", nullptr},
    {"add_1", 5, "仮想海底面", "{0, 1}", "given seabed", nullptr},
    {"add_2", 1, "粘性土の主働崩壊角既定値[永続状態]", "[0, 90)", "completed", nullptr},
    {"add_2", 3, "粘性土の主働崩壊角既定値[変動状態]", "[0, 90)", "completed", nullptr},
    {"add_2", 5, "圧密平衡係数(Kc)", "(0, 1.0]", "land clay", nullptr},
    {"add_2", 5, "圧密平衡係数(Kc)", "[0, 1.0]", "completed", nullptr},
    {"add_2", 6, "丸め方法", "{0, 1}", "completed", nullptr},
    {"add_2", 7, "海底面以下にある粘土層の土圧採用値[海底面～海底面-10ｍ間]", "{0, 1}", "completed", nullptr},
    {"add_2", 8, "海底面以下にある粘土層の土圧採用値[海底面-10m以深]", "{0, 1}", "completed", nullptr},
    {"add_3", 1, "液状化層", "{0, 1}", "completed", nullptr},
    {"add_3", 2, "液状化層のＫ：土圧係数[陸側]", "(0, 1.0]", "liquefaction", nullptr},
    {"add_3", 3, "液状化層のＫ：土圧係数[海側]", "(0, 1.0]", "liquefaction", nullptr},
    {"add_3", 2, "液状化層のＫ：土圧係数[陸側]", "[0, 1.0]", "completed", nullptr},
    {"add_3", 3, "液状化層のＫ：土圧係数[海側]", "[0, 1.0]", "completed", nullptr},
    {"add_3", 4, "海側の上載荷重[永続状態]", "[0, 500]", "completed", nullptr},
    {"add_3", 5, "海側の上載荷重[変動状態]", "[0, 500]", "completed", nullptr},
    {"add_3", 6, "土圧強度の設定方法", "{0, 1}", "completed", nullptr},
    {"add_3", 7, "盛土形状内の崩壊角", "{0, 1}", "arbitrary", nullptr},
    {"add_3", 8, "震度の桁数", "{2, 3}", "completed", nullptr},
    {"ndat1", 3, "の層上限の土圧強度", "[0, +inf)", "tables", nullptr},
    {"ndat1", 4, "の層下限の土圧強度", "[0, +inf)", "tables", nullptr},
    {"cstm1", 1, "ψ：壁面が鉛直となす角", "(-90, 90)", "completed", nullptr},
    {"cstm1", 2, "天端位置の見かけの震度計算方法", "{0, 1}", "completed", nullptr},
    {"cstm1", 3, "残留水位側の(hw)の取り方", "{0, 1}", "completed", nullptr},
    {"cstm1", 4, "前面水位側の(hw)の取り方", "{0, 1}", "completed", nullptr},
    {"cstm1", 5, "地表面形状ダミー長さ", "[0, +inf)", "arbitrary", nullptr},
    {"cstm1", 6, "鋼矢板の腐食後の断面性能", "{0, 1}", "completed", nullptr},
    {"cstm1", 7, "断面性能有効桁数", "[0, 15]", "completed", nullptr},
    {"cstm1", 8, "設計震度丸め方法", "{0, 1}", "completed", nullptr, nullptr,
     [](Input& in, double v) {
       in.set("neire", 6,
              platform::cformat("%.15g", designrules::seismic_coefficient_from_factors(0.15, 1.0, 0.8, 2, static_cast<int>(v), 0)));
     }},
    {"cstm1", 9, "見かけの震度丸め方法", "{0, 1}", "completed", nullptr},
    // X 0.001 works out an N below the least a coefficient is worked out of.
    {"cstm1", 10, "のN値を求める粘性土C->N値計算時に使用する式[ qu(N/mm2)=N/X ]の分母の値(X)", "(0, +inf)",
     "last sea layer clay without N", nullptr, "より小さくなります.入力するN値と同じく"},
    {"cstm1", 11, "矢板長丸め単位", "0: 矢板長を丸めません | [0.1, 2.0]", "completed", nullptr},
    {"cstm2", 1, "杭部の分割ピッチ", "[0.01, +inf)", "non-linear matrix", nullptr},
    {"cstm2", 2, "杭先端条件", "{1, 2, 3}", "linear matrix", nullptr},
    {"cstm2", 3, "変位量の算出に使用する腐食後の断面性能", "{0, 1}", "completed", nullptr},
    {"cstm2", 4, "矢板の根入れ長算定式、分子の値", "<=0: 3を用います | [2.5, 10]", "completed", nullptr},
    {"cstm2", 5, "海中部応力計算用曲げモーメント", "{0, 1}", "curves", nullptr},
    {"cstm2", 6, "電気防食", "{0, 1, 2, 3}", "completed", nullptr},
    {"cstm2", 7, "電気防食率", "[0, 100]", "completed", nullptr},
    {"cstm2", 8, "電気防食有効年数", "[0, 150]", "protection", nullptr},
    {"cstm2", 9, "多層系地盤の根入れ長算出方法", "{0, 1}", "completed", nullptr},
    {"kopmd", 2, "の深度", "[0, +inf)", "completed", nullptr},
    {"sopmd", 2, "の深度", "[0, +inf)", "construction depths", nullptr},
    {"kbbn0", 1, "の部分係数 γtanφ' せん断抵抗角φの正接", "[0.5, 2.0]", "no wall friction", nullptr},
    {"kbbn0", 2, "の部分係数 γc' 粘着力", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 3, "の部分係数 γw' 有効単位体積重量", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 4, "の部分係数 γδ 壁面摩擦角", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 5, "の部分係数 γq 上載荷重", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 6, "の部分係数 γRWL 残留水位", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 7, "の部分係数 その他の外力", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 8, "の部分係数 γkh 照査用震度", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 9, "の部分係数 γks,γkc,γkch 横抵抗定数・横方向地盤反力係数", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 10, "の部分係数 γσy 降伏応力度", "[0.5, 2.0]", "completed", nullptr},
    {"kbbn0", 11, "の部分係数 γa 構造解析係数", "[0.5, 2.0]", "completed", nullptr},
    {"skbbn", 1, "施工時の部分係数 γPH 波圧強度", "[0.5, 2.0]", "both", nullptr},
    {"skbbn", 2, "施工時の部分係数 γks,γkc,γkch 横抵抗定数・横方向地盤反力係数", "[0.5, 2.0]", "both", nullptr},
    {"skbbn", 3, "施工時の部分係数 γσy 降伏応力度", "[0.5, 2.0]", "both", nullptr},
    {"skbbn", 4, "施工時の部分係数 γa 構造解析係数", "[0.5, 2.0]", "both", nullptr},
    {"gsbbn", 1, "合成応力の部分係数 γm 材料係数", "[0.5, 2.0]", "pipe", nullptr},
    {"gsbbn", 2, "合成応力の部分係数 γb 部材係数", "[0.5, 2.0]", "pipe", nullptr},
    {"gsbbn", 3, "合成応力の部分係数 γa 構造解析係数[永続状態]", "[0.5, 2.0]", "pipe", nullptr},
    {"gsbbn", 4, "合成応力の部分係数 γa 構造解析係数[変動状態]", "[0.5, 2.0]", "pipe", nullptr},
};

const englib::InputField* declared(const Expected& e) {
  for (const englib::InputField& f : englib::input_fields())
    if (englib::field_tags(f).front() == e.tag && f.slot == e.slot && std::string(f.caption) == e.caption &&
        std::string(f.domain) == e.domain)
      return &f;
  return nullptr;
}

// The values just inside and just outside every finite end of a domain.
struct Probe {
  double value;
  bool inside;
};

std::vector<Probe> probes_of(const englib::FieldDomain& d, bool whole) {
  using Kind = englib::FieldDomain::Kind;
  std::vector<Probe> p;
  if (d.kind == Kind::kCodes) {
    const auto [lo, hi] = std::minmax_element(d.codes.begin(), d.codes.end());
    p.push_back({static_cast<double>(*lo), true});
    p.push_back({static_cast<double>(*hi), true});
    for (int c = *lo - 1; c <= *hi + 1; ++c)
      if (std::find(d.codes.begin(), d.codes.end(), c) == d.codes.end()) p.push_back({static_cast<double>(c), false});
    return p;
  }
  if (d.kind == Kind::kDigits) {
    const double top = std::pow(10.0, d.digits);
    return {{0, true}, {(top - 1) / 9, true}, {-1, false}, {2, false}, {(top - 1) / 9 + 1, false}, {top, false}};
  }
  const double eps = whole ? 1.0 : 0.001;
  if (d.has_low) {
    p.push_back({d.low_closed ? d.low : d.low + eps, true});
    p.push_back({d.low_closed ? d.low - eps : d.low, false});
  }
  if (d.has_high) {
    p.push_back({d.high_closed ? d.high : d.high - eps, true});
    p.push_back({d.high_closed ? d.high + eps : d.high, false});
  }
  // "Not given" holds, and no more: a value just past it is refused where
  // the range does not begin there.
  using NotGiven = englib::FieldDomain::NotGiven;
  if (d.not_given != NotGiven::kNone) {
    p.push_back({0.0, true});
    if (d.not_given == NotGiven::kZeroOrLess) p.push_back({-1.0, true});
    if (d.not_given == NotGiven::kZero) p.push_back({-eps, false});
    if (!d.has_low || d.low > eps) p.push_back({eps, false});
  }
  // A value the range refuses is still refused when it is one a "not
  // given" part holds: drop such pairs.
  std::erase_if(p, [&](const Probe& x) { return !x.inside && d.holds(x.value); });
  return p;
}

std::string number_text(double v, bool whole) {
  return whole ? platform::cformat("%.0f", v) : platform::cformat("%.10g", v);
}

// ---------------------------------------------------------------------------

TEST(InputDomain, EveryEndOfEveryDomainIsRefusedJustOutsideAndRunsJustInside) {
  vkstest::ScratchDir dir;
  // Every field with a finite domain has its row here.
  for (const englib::InputField& f : englib::input_fields()) {
    using Kind = englib::FieldDomain::Kind;
    const Kind kind = englib::field_domain(f).kind;
    if (kind == Kind::kAny || kind == Kind::kText) continue;
    const bool listed = std::any_of(std::begin(kExpected), std::end(kExpected),
                                    [&](const Expected& e) { return declared(e) == &f; });
    EXPECT_TRUE(listed) << f.tags << " " << f.slot << " " << f.caption << " " << f.domain;
  }
  int tried = 0;
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(std::string(e.tag) + " " + std::to_string(e.slot) + " " + e.caption + " " + e.domain);
    const englib::InputField* f = declared(e);
    if (!f) {
      ADD_FAILURE() << "the declaration does not give the field this domain";
      continue;
    }
    const std::string line_tag = e.line ? e.line : e.tag;
    const int slot = e.slot == englib::kEverySlot ? 1 : e.slot;
    std::string caption = e.caption;
    if (caption.rfind("の", 0) == 0) caption.erase(0, std::string("の").size());
    for (const Probe& p : probes_of(englib::field_domain(*f), f->whole)) {
      const std::string value = number_text(p.value, f->whole);
      SCOPED_TRACE(line_tag + " slot " + std::to_string(slot) + " = " + value + " in " + e.context);
      Input in;
      kContexts.at(e.context)(in);
      in.set(line_tag, slot, value);
      if (e.with_value) e.with_value(in, p.value);
      const auto r = load(in.text());
      ++tried;
      const englib::FieldDomain& d = englib::field_domain(*f);
      const double lowest_inside = d.low_closed ? d.low : d.low + (f->whole ? 1.0 : 0.001);
      if (p.inside && e.low_end_refused_by_rule && d.has_low && p.value == lowest_inside) {
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find(e.low_end_refused_by_rule), std::string::npos) << r.err;
      } else if (p.inside) {
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.err, "");
      } else {
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_NE(r.err.find(caption + "(" + value), std::string::npos) << r.err;
      }
    }
  }
  EXPECT_GT(tried, 600);
}

// The screens refuse what no soil, pile or factor has where it is typed with
// the bounds the calculation refuses it with: a value a screen took is never
// refused by the run for itself alone, and the declaration's bounds are those
// designrules says the source of.
TEST(InputDomain, TheDeclaredBoundsAreThoseOfDesignRules) {
  const double none = std::nan("");
  struct Bound {
    std::string tag;
    int slot;
    int nth;  // the field's nth row of that tag and slot (two materials, two scopes)
    double low, high;
    bool high_open = false;  // up to, not reaching, high
  };
  std::vector<Bound> bounds = {
      {"sdatu", 2, 0, none, designrules::kMaxUnitWeight},
      {"sdatu", 4, 0, none, designrules::kMaxUnitWeight},
      {"morid", 2, 0, none, designrules::kMaxUnitWeight},
      {"morid", 4, 0, none, designrules::kMaxUnitWeight},
      {"sdatu", 3, 0, none, designrules::kMaxSubmergedUnitWeight},
      {"morid", 3, 0, none, designrules::kMaxSubmergedUnitWeight},
      {"ekisd", 2, 0, designrules::kMinSlurryUnitWeight, designrules::kMaxUnitWeight},
      {"sdatu", 6, 0, none, designrules::kMaxFrictionAngle},
      {"sdatu", 7, 0, none, designrules::kMaxCohesion},
      {"sdatu", 8, 0, none, designrules::kMaxCohesionIncrease},
      {"sdatu", 10, 0, none, designrules::kMaxNValue},
      {"sdatu", 10, 1, designrules::kMinNValue, designrules::kMaxNValue},
      {"ekisd", 3, 0, none, designrules::kMaxNValue},
      {"ekisd", 3, 1, designrules::kMinNValue, designrules::kMaxNValue},
      {"sdatu", 11, 0, none, designrules::kMaxSubgradeCoefficient},
      {"sdatu", 11, 1, designrules::kMinSubgradeCoefficient, designrules::kMaxSubgradeCoefficient},
      {"ekisd", 4, 0, none, designrules::kMaxSubgradeCoefficient},
      {"ekisd", 4, 1, designrules::kMinSubgradeCoefficient, designrules::kMaxSubgradeCoefficient},
      {"sdatu", 12, 1, designrules::kMinDeformationModulus, none},
      {"ekisd", 5, 1, designrules::kMinDeformationModulus, none},
      {"hhwl_", 2, 0, designrules::kMinWaveHeight, none},
      {"hhwl_", 3, 0, designrules::kMinWaveHeight, none},
      {"hhwl_", 3, 1, designrules::kMinWaveHeight, none},
      {"hhwl_", 9, 0, designrules::kMinGodaLambda1, designrules::kMaxGodaLambda1},
      {"hhwl_", 10, 0, designrules::kMinGodaLambda2, designrules::kMaxGodaLambda2},
      {"cstm2", 4, 0, designrules::kMinEmbedmentNumerator, designrules::kMaxEmbedmentNumerator},
      {"neire", 8, 0, designrules::kMinSeismicFactor, designrules::kMaxSeismicFactor},
      {"neire", 9, 0, designrules::kMinSeismicFactor, designrules::kMaxSeismicFactor},
      {"fsyok", 8, 0, none, designrules::kMaxCorrosionAllowance},
      {"fsyok", 9, 0, none, designrules::kMaxCorrosionAllowance},
      {"fsyok", 10, 0, none, designrules::kMaxServiceLife},
      {"cstm2", 8, 0, none, designrules::kMaxServiceLife},
      {"fsyok", 11, 1, none, designrules::kMaxRetentionPercent},
      {"fsyok", 12, 1, none, designrules::kMaxRetentionPercent},
      {"etcjo", 1, 0, -designrules::kMaxOtherForce, designrules::kMaxOtherForce},
      {"etcjs", 1, 0, -designrules::kMaxOtherForce, designrules::kMaxOtherForce},
      {"fsyok", 11, 0, none, designrules::kMaxRetentionPercent},
      {"fsyok", 12, 0, none, designrules::kMaxRetentionPercent},
      {"tjkn1", 7, 0, designrules::kMinYieldStress, designrules::kMaxYieldStress},
      {"tjkn1", 8, 0, designrules::kMinYieldStress, designrules::kMaxYieldStress},
      {"tjkn1", 9, 0, designrules::kMinYieldStress, designrules::kMaxYieldStress},
      {"tjkn1", 11, 0, designrules::kMinSteelYoungsModulus, designrules::kMaxSteelYoungsModulus},
      {"tjkn1", 11, 1, designrules::kMinConcreteYoungsModulus, designrules::kMaxConcreteYoungsModulus},
      {"nir_t", 8, 0, designrules::kMinLoadingWidth, designrules::kMaxLoadingWidth},
      {"nir_t", 9, 0, designrules::kMinLoadingWidth, designrules::kMaxLoadingWidth},
      {"cstm1", 11, 0, designrules::kMinLengthRoundingUnit, designrules::kMaxLengthRoundingUnit},
  };
  for (int slot = 10; slot <= 13; ++slot)
    bounds.push_back({"nir_t", slot, 0, designrules::kMinRoadBridgeAlpha, designrules::kMaxRoadBridgeAlpha});
  for (const auto& [tag, slot] : {std::pair{"joken", 13}, std::pair{"joken", 14}, std::pair{"add_3", 4},
                                  std::pair{"add_3", 5}, std::pair{"josai", 3}, std::pair{"josai", 4}})
    bounds.push_back({tag, slot, 0, none, designrules::kMaxSurcharge});
  for (const auto& [tag, slot] : {std::pair{"joken", 15}, std::pair{"joken", 16}, std::pair{"joken", 20},
                                  std::pair{"joken", 21}, std::pair{"tjkn1", 6}, std::pair{"tjkn1", 13}})
    bounds.push_back({tag, slot, 0, none, designrules::kMaxAllowableDisplacement});
  for (int slot : {2, 3, 4, 6, 7}) bounds.push_back({"fsyok", slot, 0, none, designrules::kMaxCorrosionRate});
  // Up to what the embedment calculator takes as the whole section.
  for (int slot = 1; slot <= 3; ++slot)
    bounds.push_back({"tugit", slot, 0, designrules::kMinJointEfficiency,
                      designrules::kMaxJointEfficiency + designrules::kJointEfficiencyTolerance, true});
  for (const int slot : {1, 2, 3, 4})
    bounds.push_back({"add_1", slot, 0, -designrules::kMaxFrictionAngle, designrules::kMaxFrictionAngle});
  for (const auto& [tag, slots] : {std::pair{"kbbn0", 11}, std::pair{"skbbn", 4}, std::pair{"gsbbn", 4}})
    for (int slot = 1; slot <= slots; ++slot)
      bounds.push_back({tag, slot, 0, designrules::kMinPartialFactor, designrules::kMaxPartialFactor});
  // The envelope of the pile materials, for a screen without the pile kind.
  EXPECT_EQ(designrules::kMinYoungsModulus, designrules::kMinConcreteYoungsModulus);
  EXPECT_EQ(designrules::kMaxYoungsModulus, designrules::kMaxSteelYoungsModulus);

  for (const Bound& b : bounds) {
    SCOPED_TRACE(b.tag + " " + std::to_string(b.slot) + " row " + std::to_string(b.nth));
    std::vector<const englib::InputField*> rows;
    for (const englib::InputField& f : englib::input_fields())
      if (englib::field_tags(f).front() == b.tag && f.slot == b.slot) rows.push_back(&f);
    ASSERT_LT(static_cast<std::size_t>(b.nth), rows.size());
    const englib::FieldDomain& d = englib::field_domain(*rows[static_cast<std::size_t>(b.nth)]);
    if (!std::isnan(b.low)) {
      EXPECT_TRUE(d.has_low && d.low_closed);
      EXPECT_EQ(d.low, b.low);
    }
    if (!std::isnan(b.high)) {
      EXPECT_TRUE(d.has_high && d.high_closed != b.high_open);
      EXPECT_EQ(d.high, b.high);
    }
  }
}

// Every field the reader parses is declared: each slot of each tag, set to a
// sentinel on a line of a complete input, either changes nothing the reader
// keeps or is a row of the declaration whose accessor reads the sentinel.
TEST(InputDomain, EveryFieldTheReaderParsesIsDeclared) {
  vkstest::ScratchDir dir;
  Input base;
  // A line of every tag the fixture lacks, numbers in all of a pile list's slots.
  std::string numbers = "tyait";
  for (int n = 1; n <= 24; ++n) numbers += ", " + std::to_string(n) + " ";
  base.add(numbers).add("apdyt" + numbers.substr(5));
  base.add("josai, 0 , 2 , 10 , 5 ").add("kokan, 1000 , 12 , 1 , 0 , 0 , 0 ").add("tikei, 0 , 3 ");
  base.add("morid, 5 , 20 , 10 , 20 ").add("sopmd, 0 , 5 ");
  for (const char* tag : {"hhwl_", "hwl__", "lwl__", "ewl__"})
    base.add(std::string(tag) + ", 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 ");
  for (int k = 1; k <= 8; ++k) base.add("ndat" + std::to_string(k) + ", 3 ,-2 , 0 , 20 ");

  struct Parsed {
    englib::CalInput in;
    englib::LayerTable land, sea;
  };
  auto parse = [](const Input& text) {
    vkstest::write_cp932("CAL_FILE.DAT", text.text());
    englib::set_input_defaults();
    englib::reset_input_lists();
    auto p = std::make_unique<Parsed>();
    EXPECT_EQ(englib::read_input_records("CAL_FILE.DAT", p->land, p->sea), 0);
    p->in = englib::cal_input;
    return p;
  };
  const auto baseline = parse(base);
  int declared = 0;
  for (const englib::InputTag& tag : englib::input_tags) {
    const auto line = std::find_if(base.lines().begin(), base.lines().end(),
                                   [&](const std::string& l) { return tag_of(l) == tag.tag; });
    ASSERT_NE(line, base.lines().end()) << tag.tag;
    for (int slot = 0; slot <= 24; ++slot) {
      for (const char* sentinel : {"2", "7"}) {
        SCOPED_TRACE(std::string(tag.tag) + " slot " + std::to_string(slot) + " = " + sentinel);
        Input changed = base;
        const std::string text = slot == 0 ? std::string("ZZ") + sentinel : std::string(sentinel);
        changed.set(tag.tag, slot, text);
        if (changed.lines() == base.lines()) continue;  // no quoted text to set
        const auto p = parse(changed);
        if (p->in == baseline->in && p->land == baseline->land && p->sea == baseline->sea) continue;
        const englib::InputView v{p->in, p->land, p->sea};
        bool found = false;
        for (const englib::InputField& f : englib::input_fields()) {
          const auto tags = englib::field_tags(f);
          if (std::find(tags.begin(), tags.end(), tag.tag) == tags.end()) continue;
          if (f.slot != slot && !(f.slot == englib::kEverySlot && slot > 0)) continue;
          for (int r = 0; r < f.rows->capacity && !found; ++r) {
            if (!f.rows->present(v, r)) continue;
            if (slot == 0) {
              found = f.text && f.text(v, r) == text;
            } else {
              found = f.value && f.value(v, r) == platform::c_atof(sentinel);
            }
          }
        }
        EXPECT_TRUE(found) << "no field of the declaration reads it";
        declared += found ? 1 : 0;
      }
    }
  }
  EXPECT_GT(declared, 300);
}

// The domain texts of the table all read, and every field names its tags.
TEST(InputDomain, EveryDomainOfTheTableReads) {
  for (const englib::InputField& f : englib::input_fields()) {
    SCOPED_TRACE(std::string(f.tags) + " " + std::to_string(f.slot) + " " + f.caption);
    EXPECT_FALSE(englib::field_tags(f).empty());
    const englib::FieldDomain& d = englib::field_domain(f);
    const bool text = d.kind == englib::FieldDomain::Kind::kText;
    EXPECT_EQ(f.text != nullptr, text);
    EXPECT_EQ(f.value != nullptr, !text);
  }
}

}  // namespace
