// The undo/redo history and the command base with small recording commands.

#include <libtamberly/CommandImpl.h>
#include <libtamberly/CommandsList.h>
#include <libtamberly/MacroCommand.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace libtamberly;

using Log = std::vector<std::string>;

/// Writes "+name" when done and "-name" when undone; can be made to fail.
class CRecordingCommand : public CCommandImpl<ICommand> {
public:
    // The base is initialised before name_, so the description is made from name before it is
    // moved away. Widening character by character is enough for the ASCII names used here.
    CRecordingCommand(Log& log, std::string name)
        : CCommandImpl(std::wstring(name.begin(), name.end())), log_(log), name_(std::move(name))
    {
    }

    // Both flags are tested before the log is written, so a step that fails leaves no entry.
    bool failExecute = false;
    bool failUnexecute = false;

protected:
    void ExecuteImpl() override
    {
        if (failExecute)
            throw std::runtime_error("execute " + name_);
        log_.push_back("+" + name_);
    }
    void UnexecuteImpl() override
    {
        if (failUnexecute)
            throw std::runtime_error("unexecute " + name_);
        log_.push_back("-" + name_);
    }

private:
    Log& log_;
    std::string name_;
};

class CCommandsListTest : public ::testing::Test {
protected:
    CCommandsListTest()
    {
        history.AddListener([this](const boost::shared_ptr<ICommand>& command) {
            const std::wstring text = command->GetDescription();
            notified.push_back(std::string(text.begin(), text.end()));
        });
    }

    boost::shared_ptr<CRecordingCommand> Make(const std::string& name)
    {
        return boost::make_shared<CRecordingCommand>(log, name);
    }

    std::string Description(const boost::shared_ptr<ICommand>& command)
    {
        const std::wstring text = command->GetDescription();
        return std::string(text.begin(), text.end());
    }

    // Declared before history so that it outlives the commands held there, which keep a reference
    // to it.
    Log log;
    Log notified;
    CCommandsList history;
};

TEST_F(CCommandsListTest, CountsAndCommandsFollowAddUndoAndRedo)
{
    // Each row: an action, then the undo and redo counts and the commands the
    // next undo and redo would take.
    struct SStep {
        char action; // 'a' add the next letter, 'u' undo one, 'r' redo one
        unsigned int undo;
        unsigned int redo;
        const char* nextUndo;
        const char* nextRedo;
    } const steps[] = {
        {'a', 1, 0, "A", ""},  {'a', 2, 0, "B", ""},  {'a', 3, 0, "C", ""}, {'u', 2, 1, "B", "C"},
        {'u', 1, 2, "A", "B"}, {'r', 2, 1, "B", "C"}, {'a', 3, 0, "D", ""}, // the add dropped C
    };
    char next = 'A';
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.action);
        if (step.action == 'a')
            history.Add(Make(std::string(1, next++)));
        else if (step.action == 'u')
            history.Undo(1);
        else
            history.Redo(1);
        EXPECT_EQ(history.GetUndoCount(), step.undo);
        EXPECT_EQ(history.GetRedoCount(), step.redo);
        EXPECT_EQ(Description(history.GetUndoCommand(0)), step.nextUndo);
        // An empty name stands for an empty redo side, where asking for position 0 would throw.
        if (*step.nextRedo) {
            EXPECT_EQ(Description(history.GetRedoCommand(0)), step.nextRedo);
        }
    }
    EXPECT_EQ(log, (Log{"+A", "+B", "+C", "-C", "-B", "+B", "+D"}));
    // Doing, undoing and redoing a command all notify with that same command, so this matches the
    // log name by name without the signs.
    EXPECT_EQ(notified, (Log{"A", "B", "C", "C", "B", "B", "D"}));
}

TEST_F(CCommandsListTest, SeveralStepsAtOnceGiveOneNotificationEach)
{
    for (const char* name : {"A", "B", "C"})
        history.Add(Make(name));
    notified.clear();
    // Zero steps are allowed and do nothing, not even notify.
    history.Undo(0);
    history.Redo(0);
    EXPECT_TRUE(notified.empty());
    history.Undo(3);
    EXPECT_EQ(notified, (Log{"C", "B", "A"}));
    history.Redo(2);
    EXPECT_EQ(notified, (Log{"C", "B", "A", "A", "B"}));
    // Positions count back from the most recent step: A and B are done, so 0 is B and 1 is A.
    EXPECT_EQ(Description(history.GetUndoCommand(1)), "A");
    EXPECT_EQ(Description(history.GetRedoCommand(0)), "C");
}

TEST_F(CCommandsListTest, MisuseRaisesItsFixedTexts)
{
    // The texts are compared in full, so a change of wording in the library shows up here.
    auto expectLogicError = [](const std::function<void()>& action, const std::string& text) {
        try {
            action();
            ADD_FAILURE() << "no exception for " << text;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), text);
        }
    };
    history.Add(Make("A"));
    history.Undo(1);
    history.Redo(1);
    // Only one command is done, so Undo(2) has to fail before it reverts anything; the undo count
    // of 1 at the end confirms it.
    expectLogicError([&] { history.Undo(2); }, "Nothing to undo");
    expectLogicError([&] { history.Redo(1); }, "Nothing to redo");
    expectLogicError([&] { history.GetUndoCommand(1); }, "Can't get undo command with the same index");
    expectLogicError([&] { history.GetRedoCommand(0); }, "Can't get undo command with the same index");
    // An index that would wrap the position around.
    expectLogicError([&] { history.GetRedoCommand(0xFFFFFFFF); }, "Can't get undo command with the same index");
    auto command = Make("B");
    command->Execute();
    // A command guards its own state without any history: doing or undoing it twice in a row is an
    // error.
    expectLogicError([&] { command->Execute(); }, "funtion can't be executed");
    command->Unexecute();
    expectLogicError([&] { command->Unexecute(); }, "funtion can't be unexecuted");
    EXPECT_EQ(history.GetUndoCount(), 1u);
}

TEST_F(CCommandsListTest, AnExecutedCommandIsNotRunAgainButStillNotified)
{
    auto command = Make("A");
    command->Execute();
    // Add has to see that the command is already done, since a second Execute would throw.
    history.Add(command);
    EXPECT_EQ(log, Log{"+A"});
    EXPECT_EQ(notified, Log{"A"});
}

TEST_F(CCommandsListTest, AFailingCommandLeavesTheHistoryAsItWas)
{
    history.Add(Make("A"));
    history.Add(Make("B"));
    history.Undo(1);
    notified.clear();

    auto failing = Make("X");
    failing->failExecute = true;
    // B waits on the redo side and must still be there after X fails, so Add may drop it only once
    // the new command has run.
    EXPECT_THROW(history.Add(failing), std::runtime_error);
    EXPECT_EQ(history.GetUndoCount(), 1u);
    EXPECT_EQ(history.GetRedoCount(), 1u) << "the redo tail stays";

    auto stubborn = Make("C");
    history.Redo(1);
    history.Add(stubborn);
    stubborn->failUnexecute = true;
    // C is the latest command and fails at once, so B is not touched and all three stay done.
    EXPECT_THROW(history.Undo(2), std::runtime_error);
    EXPECT_EQ(history.GetUndoCount(), 3u) << "a command that failed to revert stays done";
    EXPECT_TRUE(stubborn->IsExecuted());
    // Only the redo of B and the add of C succeeded; neither the failed add nor the failed undo is
    // notified.
    EXPECT_EQ(notified, (Log{"B", "C"}));
}

TEST_F(CCommandsListTest, ListenersThatThrowDoNotStopTheHistory)
{
    // This listener is registered besides the fixture's, and its exception must not get out of Add
    // or Undo.
    history.AddListener([](const boost::shared_ptr<ICommand>&) { throw std::runtime_error("listener"); });
    history.Add(Make("A"));
    history.Add(Make("B"));
    history.Undo(2);
    EXPECT_EQ(history.GetRedoCount(), 2u);
    EXPECT_EQ(log, (Log{"+A", "+B", "-B", "-A"}));
}

TEST_F(CCommandsListTest, ClearForgetsEverythingAndTellsNobody)
{
    history.Add(Make("A"));
    history.Add(Make("B"));
    history.Undo(1);
    notified.clear();
    history.Clear();
    EXPECT_EQ(history.GetUndoCount(), 0u);
    EXPECT_EQ(history.GetRedoCount(), 0u);
    EXPECT_TRUE(notified.empty());
    EXPECT_TRUE(history.IsAtSavePoint());
}

TEST_F(CCommandsListTest, SavePointIsLostWhenItsCommandsAreDropped)
{
    history.Add(Make("A"));
    history.Add(Make("B"));
    // Saved with A and B done. C later takes the place of B, so the count is 2 again, and
    // comparing counts alone would wrongly report the save point.
    history.SetSavePoint();
    history.Undo(1);
    EXPECT_FALSE(history.IsAtSavePoint());
    history.Add(Make("C"));
    EXPECT_FALSE(history.IsAtSavePoint()) << "as many commands done as at the save, but not the same ones";
    history.Undo(1);
    EXPECT_FALSE(history.IsAtSavePoint());
}

TEST_F(CCommandsListTest, AMacroRunsItsChildrenInOrderAndRevertsThemBackwards)
{
    auto macro = boost::make_shared<CMacroCommand>(L"M");
    for (const char* name : {"A", "B", "C"})
        macro->Add(Make(name));
    // The macro is a single entry of the history: three children, but one notification for doing
    // it and one for undoing it.
    history.Add(macro);
    history.Undo(1);
    EXPECT_EQ(log, (Log{"+A", "+B", "+C", "-C", "-B", "-A"}));
    EXPECT_EQ(notified, (Log{"M", "M"}));
}

TEST_F(CCommandsListTest, AMacroThatFailsHalfWayRevertsWhatItRan)
{
    auto macro = boost::make_shared<CMacroCommand>(L"M");
    auto a = Make("A");
    auto b = Make("B");
    auto c = Make("C");
    for (const auto& child : {a, b, c})
        macro->Add(child);
    // A and B have run when C throws, so they are reverted in reverse order. The macro then counts
    // as not executed, which lets the same object be added again below.
    c->failExecute = true;
    EXPECT_THROW(history.Add(macro), std::runtime_error);
    EXPECT_EQ(log, (Log{"+A", "+B", "-B", "-A"}));
    EXPECT_FALSE(a->IsExecuted());
    EXPECT_FALSE(macro->IsExecuted());
    EXPECT_EQ(history.GetUndoCount(), 0u);

    c->failExecute = false;
    history.Add(macro);
    // Now A, the last to be reverted, fails. C and B are undone by then, so they are done again in
    // forward order and the macro still counts as executed.
    a->failUnexecute = true;
    log.clear();
    EXPECT_THROW(history.Undo(1), std::runtime_error);
    EXPECT_EQ(log, (Log{"-C", "-B", "+B", "+C"}));
    EXPECT_TRUE(macro->IsExecuted());
}

TEST_F(CCommandsListTest, TheHandlerIsToldOfEverySuccessfulStepOnlyWhilePresent)
{
    auto command = Make("A");
    std::vector<ICommand::EEvent> events;
    command->SetEventHandler([&](ICommand::EEvent event) { events.push_back(event); });
    history.Add(command);
    history.Undo(1);
    command->failExecute = true;
    // The command fails before the step is done, so the handler gets no event.
    EXPECT_THROW(history.Redo(1), std::runtime_error);
    command->failExecute = false;
    // The redo that follows succeeds but goes unreported, which leaves the two events from the
    // first add and undo.
    command->ClearEventHandler();
    history.Redo(1);
    EXPECT_EQ(events, (std::vector<ICommand::EEvent>{ICommand::EEventExecuted, ICommand::EEventUnexecuted}));
}

} // namespace
