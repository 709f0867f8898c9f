/*
 * Checks EvaluateEase, which turns a time from 0 to 1 into a progress value, without a fixture or
 * shared state. The tests cover the exact ends of every curve, known points, curves that leave the
 * 0 to 1 range, and the symmetry between In and Out forms. EaseName labels a failure with its
 * curve.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryCurveMapsZeroToZeroAndOneToOne) {
    // Relies on the Ease values running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f) << EaseName(e);
        // Close to the ends the curves approach the end values continuously.
        EXPECT_NEAR(EvaluateEase(e, 1e-4f), 0.0f, 0.02f) << EaseName(e);
        // The tolerance has to admit steep ends: InCirc is still about sqrt(2e-4), or 0.014, short
        // of 1 here.
        EXPECT_NEAR(EvaluateEase(e, 1.0f - 1e-4f), 1.0f, 0.02f) << EaseName(e);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. OutBounce first touches the end value at 1 /
    // 2.75, since 7.5625 / (2.75 * 2.75) = 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},  {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
}

TEST(EaseTest, BackOvershootsAndElasticRings) {
    float outBackMax = 0.0f, inBackMin = 0.0f, outElasticMax = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        outBackMax = std::max(outBackMax, EvaluateEase(Ease::OutBack, t));
        inBackMin = std::min(inBackMin, EvaluateEase(Ease::InBack, t));
        outElasticMax = std::max(outElasticMax, EvaluateEase(Ease::OutElastic, t));
    }
    EXPECT_NEAR(outBackMax, 1.1f, 0.01f) << "the usual 1.70158 overshoot peaks about 10% past the end";
    EXPECT_LT(inBackMin, -0.09f);
    EXPECT_GT(outElasticMax, 1.0f);
    // Time 0.6 lies near the default peak: an overshoot of 4 gives about 1.32 there, the default
    // about 1.10.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f, 4.0f), EvaluateEase(Ease::OutBack, 0.6f))
        << "overshoot is settable";
}

TEST(EaseTest, InAndOutAreMirrorImages) {
    const Ease pairs[][2] = {
        {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},   {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce}};
    // Turning an Out curve by half a circle gives its In curve: InQuad(0.1) = 0.01, and 1 -
    // OutQuad(0.9) = 1 - 0.99.
    for (const auto& p : pairs)
        for (float t : {0.1f, 0.35f, 0.8f})
            EXPECT_NEAR(EvaluateEase(p[0], t), 1.0f - EvaluateEase(p[1], 1.0f - t), 1e-4f) << EaseName(p[0]);
}

} // namespace
