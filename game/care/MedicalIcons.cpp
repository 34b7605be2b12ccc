/*
 * Paints the medical pictures in code, from simple shapes, by name. Draw handles three fixed names
 * itself; for the others it reads the ailment and look digits out of the name and hands them to
 * Head. Head takes the fur colour through MedicalLookCat and paints either the cured or the ill
 * face. MedicalIconNames lists the names Draw accepts, so a change to the name pattern or the
 * ranges has to be made in both.
 */
#include "MedicalIcons.h"

#include <cmath>

#include "BathCatPictures.h"
#include "CareIcons.h"
#include "game/ui/IconPainter.h"

using glm::vec2;
using glm::vec4;
using P = IconPainter;

namespace {
const vec4 kMedicalInk = CareIcons::Ink();

// A cat's head filling a 160 x 160 card: ill (sad brows, the ailment) or cured (smiling, a tick).
std::shared_ptr<engine::Sprite> Head(const std::string& name, int ailment, int look, bool cured) {
    vec4 fur = BathCatPictures::Of(MedicalLookCat(look)).furColor;
    P p(160, 160);
    // Fills stack in call order: card, head, muzzle, nose, then the expression on top.
    p.Fill(P::RoundedBox({80, 80}, {76, 76}, 26), cured ? P::Hex(0xE2F6D5) : P::Hex(0xFFE1E1));
    // Ears and face are joined into one shape first, so the outline runs round the whole head
    // instead of across the base of the ears.
    P::Distance head = P::Union(
        P::Ellipse({80, 92}, {54, 46}),
        P::Union(P::Triangle({34, 70}, {34, 26}, {68, 50}), P::Triangle({126, 70}, {126, 26}, {92, 50})));
    CareIcons::Outlined(p, head, glm::mix(fur, vec4(1.0f), 0.15f), fur, 4);
    p.Fill(P::Ellipse({80, 108}, {24, 16}), vec4(1.0f, 0.97f, 0.93f, 0.95f));
    p.Fill(P::Triangle({74, 100}, {86, 100}, {80, 107}), P::Hex(0xF07A8A));
    if (cured) {
        // y grows downwards. The box covers y 92 to 108 and cuts away the lower half of the ring,
        // leaving an upward arc: an eye closed in a smile.
        for (float x : {60.0f, 100.0f})
            p.Fill(P::Subtract(P::Ring({x, 92}, 10, 3), P::RoundedBox({x, 100}, {14, 8}, 0)), kMedicalInk);
        // The same cut the other way round: the box ends at the ring's centre, y 108, so the lower
        // half stays as the smile.
        p.Fill(P::Subtract(P::Ring({80, 108}, 10, 3), P::RoundedBox({80, 100}, {14, 8}, 0)), kMedicalInk);
        CareIcons::Outlined(p, P::Circle({132, 132}, 20), P::Hex(0x7CD35A), P::Hex(0x3FA33A), 3);
        p.Fill(P::Segment({122, 132}, {130, 140}, 4), P::Hex(0xFFFFFF));
        p.Fill(P::Segment({130, 140}, {143, 124}, 4), P::Hex(0xFFFFFF));
        return CareIcons::Finish(p, name);
    }
    // `side` mirrors eye and brow about x = 80, giving eyes at 60 and 100. The brow's inner end
    // lies at y 74 and its outer end at 80, so it slopes down outwards.
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(P::Circle({80 + side * 20, 90}, 6), kMedicalInk);
        p.Fill(P::Segment({80 + side * 12, 78 - 4.0f}, {80 + side * 30, 78 + 2.0f}, 2.5f),
               kMedicalInk);  // sad brows
    }
    p.Fill(P::Segment({72, 116}, {88, 116}, 2.5f), kMedicalInk);
    if (ailment == 1) {  // fever: red cheeks and a hot thermometer
        for (float side : {-1.0f, 1.0f})
            p.Fill(P::Ellipse({80 + side * 34, 106}, {11, 7}), P::Hex(0xFF5A5A, 0.8f));
        // The white tube goes first; the red bulb and column are painted over it.
        CareIcons::Outlined(p, P::Segment({128, 18}, {128, 60}, 7), P::Hex(0xFFFFFF), P::Hex(0xE6E6E6), 3);
        p.Fill(P::Circle({128, 64}, 10), P::Hex(0xFF4A4A));
        p.Fill(P::Segment({128, 34}, {128, 60}, 3), P::Hex(0xFF4A4A));
    } else if (ailment == 2) {  // runny nose: a drip and a sneeze
        // The triangle's tip at (90,108) makes a drop of the circle, hanging from the muzzle.
        p.Fill(P::Union(P::Circle({92, 124}, 7), P::Triangle({86, 122}, {98, 122}, {90, 108})),
               P::Hex(0x9FE0A8));
        // The droplets sit at (24,130), (34,122) and (44,114), rising towards the face.
        for (int i = 0; i < 3; ++i) p.Fill(P::Circle({24.0f + 10 * i, 130.0f - 8 * i}, 4), P::Hex(0xBFE6FF));
    } else {  // weak heart: a cracked heart
        // Any ailment but 1 and 2 gets the heart; Draw lets only 1 to 3 through.
        P::Distance heart = P::Union(P::Union(P::Circle({120, 28}, 12), P::Circle({142, 28}, 12)),
                                     P::Triangle({109, 34}, {153, 34}, {131, 60}));
        CareIcons::Outlined(p, heart, P::Hex(0xFF7A9A), P::Hex(0xE0406A), 3);
        p.Fill(P::Segment({131, 22}, {126, 36}, 2), P::Hex(0xFFFFFF));
        p.Fill(P::Segment({126, 36}, {134, 46}, 2), P::Hex(0xFFFFFF));
    }
    return CareIcons::Finish(p, name);
}

std::shared_ptr<engine::Sprite> Draw(const std::string& name) {
    if (name == "Care_Medical") {
        P p(128, 128);
        p.Fill(P::Circle({64, 64}, 60), P::Hex(0xE0F0FF));
        CareIcons::Outlined(p, P::RoundedBox({64, 70}, {40, 32}, 10), P::Hex(0xFFFFFF), P::Hex(0xDCE4EC), 3);
        CareIcons::Outlined(p, P::RoundedBox({64, 36}, {16, 8}, 4), P::Hex(0xB0B7C3), P::Hex(0x7D8794), 2);
        // Two crossed bars, 36 by 12 and 12 by 36, make the red cross on the case.
        p.Fill(P::RoundedBox({64, 70}, {18, 6}, 2), P::Hex(0xFF5A6A));
        p.Fill(P::RoundedBox({64, 70}, {6, 18}, 2), P::Hex(0xFF5A6A));
        return CareIcons::Finish(p, name);
    }
    if (name == "Medical_HeartCard") {
        P p(300, 200);
        CareIcons::Outlined(p, P::RoundedBox({150, 100}, {144, 94}, 28), P::Hex(0xFFFFFF), P::Hex(0xFFE6EE),
                            5);
        P::Distance heart = P::Union(P::Union(P::Circle({128, 58}, 24), P::Circle({172, 58}, 24)),
                                     P::Triangle({106, 68}, {194, 68}, {150, 120}));
        p.Fill(heart, P::Hex(0xFF6F91));
        p.Fill(P::Circle({126, 52}, 7), P::Hex(0xFFFFFF, 0.7f));
        return CareIcons::Finish(p, name);
    }
    if (name == "Medical_HeartLine") {  // the heartbeat trace, drawn from the left as it fills
        P p(260, 60);
        const vec2 pts[] = {{0, 32},   {70, 32},  {86, 8},   {102, 54}, {118, 20}, {130, 32},
                            {170, 32}, {184, 14}, {198, 46}, {210, 32}, {260, 32}};
        // Eleven points give ten segments. The trace starts and ends at y 32 and spans the full
        // width of 260.
        for (size_t i = 0; i + 1 < std::size(pts); ++i)
            p.Fill(P::Segment(pts[i], pts[i + 1], 3.5f), P::Hex(0xE0406A));
        return CareIcons::Finish(p, name);
    }
    for (bool cured : {false, true}) {
        std::string prefix = cured ? "Medical_Cured_" : "Medical_Ill_";
        // The name must be the prefix plus exactly digit, underscore, digit. "Medical_Ill_2_5" has
        // a prefix of 12 characters, so index 12 gives ailment 2, index 13 is the underscore and
        // index 14 gives look 5.
        if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 3 || name[prefix.size() + 1] != '_')
            continue;
        int ailment = name[prefix.size()] - '0', look = name[prefix.size() + 2] - '0';
        // Characters that are not digits also end here, since their difference from '0' falls
        // outside both ranges.
        if (ailment < 1 || ailment > 3 || look < 0 || look > 5) return nullptr;
        return Head(name, ailment, look, cured);
    }
    return nullptr;
}
}  // namespace

int MedicalLookCat(int look) {
    // Indexed by look: look 2 gives cat 4 and look 3 gives cat 2. A look out of range falls back
    // to cat 1.
    static const int kCats[] = {1, 3, 4, 2, 5, 6};
    return look >= 0 && look < 6 ? kCats[look] : 1;
}

const std::vector<std::string>& MedicalIconNames() {
    // Built on the first call and kept, so the returned reference stays valid: 3 fixed names plus
    // 3 ailments x 6 looks x 2 kinds, 39 in all.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v{"Care_Medical", "Medical_HeartCard", "Medical_HeartLine"};
        for (int ailment = 1; ailment <= 3; ++ailment)
            for (int look = 0; look < 6; ++look)
                for (const char* kind : {"Medical_Ill_", "Medical_Cured_"})
                    v.push_back(kind + std::to_string(ailment) + "_" + std::to_string(look));
        return v;
    }();
    return names;
}

std::shared_ptr<engine::Sprite> DrawMedicalIcon(const std::string& name) {
    return Draw(name);
}
