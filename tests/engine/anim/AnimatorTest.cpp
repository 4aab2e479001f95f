// Animator: parameters, the call record and listeners.
#include "engine/anim/Animator.h"

#include "EngineFixture.h"

using namespace engine;

// The tests drive one Animator through its setters and look at the same calls from three sides:
// the ordered record, the stored parameter and state values, and the listeners. No frame is
// stepped, so what they check has to happen inside the call itself. SetUp creates the model object
// only after the base fixture's own set-up has run.
class AnimatorTest : public EngineTest {
  protected:
    Animator* anim = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        anim = GameObject::Create("model")->AddComponent<Animator>();
    }
};

TEST_F(AnimatorTest, RecordsEveryCallInOrderAndKeepsParameters) {
    // Calls made by hash are recorded by name, so the hash has to lead back to its text: isRunning
    // and act are set by hash below and expected as strings.
    const int isRunning = Animator::StringToHash("isRunning");
    EXPECT_EQ(isRunning, Animator::StringToHash("isRunning"));
    EXPECT_NE(isRunning, Animator::StringToHash("isWorking"));

    anim->SetBool("isOpen", true);
    anim->SetBool(isRunning, true);
    anim->SetTrigger("act");
    anim->ResetTrigger(Animator::StringToHash("act"));
    anim->SetInteger("stage", 3);
    anim->SetFloat("speed", 0.5f);
    anim->Play("toy_show", 0);

    using K = AnimatorCallKind;
    // Values are recorded as floats whatever the setter took: true gives 1, a reset trigger 0, the
    // integer 3 gives 3.
    const std::vector<AnimatorCall> expected = {
        {K::SetBool, "isOpen", 1.f},   {K::SetBool, "isRunning", 1.f}, {K::SetTrigger, "act", 1.f},
        {K::ResetTrigger, "act", 0.f}, {K::SetInteger, "stage", 3.f},  {K::SetFloat, "speed", 0.5f},
        {K::Play, "toy_show", 0.f},
    };
    EXPECT_EQ(anim->Calls(), expected);
    EXPECT_TRUE(anim->GetBool("isOpen"));
    EXPECT_TRUE(anim->GetBool("isRunning"));
    EXPECT_FALSE(anim->GetBool("missing"));
    EXPECT_FALSE(anim->IsTriggerSet("act"));
    EXPECT_EQ(anim->GetInteger("stage"), 3);
    EXPECT_EQ(anim->GetFloat("speed"), 0.5f);
    EXPECT_EQ(anim->CurrentState(), "toy_show");
    EXPECT_EQ(anim->CountCalls(K::SetBool, "isOpen"), 1);

    anim->ClearCalls();
    EXPECT_TRUE(anim->Calls().empty());
    EXPECT_TRUE(anim->GetBool("isOpen"));  // clearing the record keeps the state
}

TEST_F(AnimatorTest, TriggerListenersDriveProceduralMotions) {
    int acts = 0, seen = 0;
    anim->OnTrigger("act", [&] { ++acts; });
    int id = anim->AddListener([&](const AnimatorCall&) { ++seen; });
    anim->SetTrigger("act");
    anim->SetTrigger("other");
    anim->SetBool("isOpen", false);
    EXPECT_EQ(acts, 1);
    // The general listener counts act, other and isOpen; the act callback above ran for the first
    // alone.
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(anim->IsTriggerSet("act"));  // no graph consumes it
    anim->RemoveListener(id);
    anim->SetTrigger(Animator::StringToHash("act"));
    EXPECT_EQ(acts, 2);
    EXPECT_EQ(seen, 3);
}

// A pooled model lives for the whole game: its record keeps the latest calls, never all of them.
TEST_F(AnimatorTest, RecordKeepsTheLatestCallsWithinItsBound) {
    for (int i = 0; i < 10000; ++i) anim->SetInteger("stage", i);
    // The size may lie anywhere between the bound and twice the bound, which leaves room to drop
    // old entries in blocks; the newest call stays last.
    EXPECT_LE(anim->Calls().size(), 2 * Animator::kMaxRecordedCalls);
    EXPECT_GE(anim->Calls().size(), Animator::kMaxRecordedCalls);
    EXPECT_EQ(anim->Calls().back().value, 9999.f);
    EXPECT_EQ(anim->Calls()[anim->Calls().size() - 2].value, 9998.f);
}
