/*
 * Plays films on a real playback thread against a fake frame and a fake view, and checks the order
 * of the posted messages, the record sent with each frame and the two ways of stopping. The frame
 * logs what is posted and signals the thread's events as the replies; the view counts frames and,
 * as a film view, sends the position messages itself. Each test must give the frame its thread
 * pointer, because posting spins until it is set. The view's plain fields are read only after
 * Arrete.
 */
#include "engines/simulation/NCPlayImage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCCadreSimulation.h"
#include "engines/simulation/NCVueFilm.h"
#include "platform/win32/WinEvent.h"
#include "scene/settings/NCImageParam.h"

namespace {

struct Message {
    UINT numero;
    WPARAM w;
    LPARAM l;
};

// A main frame that serves the film thread's messages as they come (on its thread) and
// replies, unless told to leave 1046 unanswered; the test waits for 1045 on it.
class CadreEssai : public NCCadreSimulation {
public:
    void PosteMessage(UINT message, WPARAM w, LPARAM l) override
    {
        // A thread started running may post before its starter has told the frame about it.
        NCPlayImage* t = nullptr;
        while (!(t = thread.load())) std::this_thread::yield();
        // The message is logged before its reply is signalled, so the playback thread cannot go on
        // and post the next one ahead of it.
        std::lock_guard<std::mutex> garde(verrou);
        messages.push_back({message, w, l});
        if (message == MSG_FILM_POSITION && repond) SetEvent(t->GetEvenementPosition());
        // This reply does not depend on repond, which holds back the position reply alone.
        if (message == MSG_SIMU_FILM && w == FILM_VUE) SetEvent(t->GetEvenementImage());
        condition.notify_all();
    }
    bool IsVisible() const override { return true; }
    // Searches the whole log, so a message posted before the call counts too, and a second one of
    // the same number is not waited for. After ten seconds it returns false, so a stuck playback
    // fails the test instead of hanging it.
    bool AttendMessage(UINT numero)
    {
        std::unique_lock<std::mutex> garde(verrou);
        return condition.wait_for(garde, std::chrono::seconds(10), [&] {
            for (const Message& m : messages)
                if (m.numero == numero) return true;
            return false;
        });
    }
    std::vector<Message> Messages()
    {
        std::lock_guard<std::mutex> garde(verrou);
        return messages;
    }

    // Atomic because a test may set it while the playback thread is already spinning on it in
    // PosteMessage.
    std::atomic<NCPlayImage*> thread{nullptr};
    bool repond = true;
    std::mutex verrou;
    std::condition_variable condition;
    std::vector<Message> messages;
};

// A film of n frames whose records are 10 k. As a film view it asks the thread to move the
// plan for each frame it shows; as a picture view the thread does it.
class VueEssai : public NCVueFilm {
public:
    VueEssai(int n, bool images) : nombre(n), deplacee(images) {}
    void PrepareLecture() override { courante = 0; }
    void SetLecture(bool oui) override { lecture = oui; }
    bool IsLecture() const override { return lecture; }
    // The count goes up before the position is sent, so records start at 10: with three frames
    // they are 10, 20 and 30, and the fourth call returns false without sending anything.
    bool Suivante() override
    {
        if (courante >= nombre) return false;
        ++courante;
        if (!deplacee) thread->Notifie(MSG_FILM_POSITION, WPARAM(10 * courante), 0, thread->GetEvenementPosition());
        return true;
    }
    bool IsDeplaceeParThread() const override { return deplacee; }
    int GetPositionImage() const override { return 10 * courante; }

    int nombre;
    bool deplacee;
    int courante = 0;
    bool lecture = false;
    // Needed only when deplacee is false; a picture view never uses it and may leave it null.
    NCPlayImage* thread = nullptr;
};

std::vector<UINT> Numeros(const std::vector<Message>& messages)
{
    std::vector<UINT> n;
    for (const Message& m : messages) n.push_back(m.numero);
    return n;
}

TEST(NCPlayImageTest, FilmViewShowsEveryFrameMovingThePlanThenTellsTheEnd)
{
    CadreEssai cadre;
    VueEssai vue(3, false);
    NCImageParam images;
    images.SetDelai(0);
    NCPlayImage thread(&cadre, &vue, &images);
    cadre.thread = &thread;
    vue.thread = &thread;
    ASSERT_TRUE(thread.CreateThread(CREATE_SUSPENDED));
    thread.SetThreadPriority(THREAD_PRIORITY_IDLE);
    thread.ResumeThread();
    ASSERT_TRUE(cadre.AttendMessage(MSG_FILM_FIN));
    thread.Arrete();
    const auto messages = cadre.Messages();
    EXPECT_EQ(Numeros(messages),
              (std::vector<UINT>{MSG_FILM_POSITION, MSG_FILM_POSITION, MSG_FILM_POSITION, MSG_FILM_FIN}));
    EXPECT_EQ(messages[2].w, 30u);
    EXPECT_FALSE(vue.lecture);
    EXPECT_FALSE(thread.IsLecture());
}

TEST(NCPlayImageTest, PictureViewIsMovedAndRedrawnByTheThread)
{
    CadreEssai cadre;
    VueEssai vue(2, true);
    // The thread may already be posting when this returns, before the frame knows its pointer;
    // PosteMessage spins until the assignment below.
    NCPlayImage* thread = LancePlayImage(&cadre, &vue, nullptr);
    ASSERT_NE(thread, nullptr);
    cadre.thread = thread;
    ASSERT_TRUE(cadre.AttendMessage(MSG_FILM_FIN));
    thread->Arrete();
    const auto messages = cadre.Messages();
    EXPECT_EQ(Numeros(messages),
              (std::vector<UINT>{MSG_FILM_POSITION, MSG_SIMU_FILM, MSG_FILM_POSITION, MSG_SIMU_FILM, MSG_FILM_FIN}));
    EXPECT_EQ(messages[2].w, 20u);
    EXPECT_EQ(messages[3].w, WPARAM(FILM_VUE));
    EXPECT_EQ(messages[3].l, LPARAM(static_cast<NCVueFilm*>(&vue)));
    delete thread;
}

TEST(NCPlayImageTest, StopRequestDuringTheDelayEndsThePlaybackAtOnce)
{
    CadreEssai cadre;
    VueEssai vue(5, false);
    NCImageParam images;
    // Far longer than AttendMessage waits: if the stop request did not cut the delay short, the
    // wait for MSG_FILM_FIN would fail.
    images.SetDelai(60000);
    NCPlayImage thread(&cadre, &vue, &images);
    cadre.thread = &thread;
    vue.thread = &thread;
    ASSERT_TRUE(thread.CreateThread());
    ASSERT_TRUE(cadre.AttendMessage(MSG_FILM_POSITION));
    SetEvent(thread.GetEvenementArret());
    ASSERT_TRUE(cadre.AttendMessage(MSG_FILM_FIN));
    thread.Arrete();
    EXPECT_EQ(vue.courante, 1);
}

TEST(NCPlayImageTest, InterfaceStopDoesNotWaitForAnUnansweredFrame)
{
    CadreEssai cadre;
    // Set before the thread exists, since repond is a plain bool that the playback thread reads.
    cadre.repond = false;
    VueEssai vue(5, false);
    NCPlayImage thread(&cadre, &vue, nullptr);
    cadre.thread = &thread;
    vue.thread = &thread;
    ASSERT_TRUE(thread.CreateThread());
    ASSERT_TRUE(cadre.AttendMessage(MSG_FILM_POSITION));
    thread.Arrete(); // would hang if the thread kept waiting for the reply of 1046
    // One, not zero: Suivante counts the frame before it sends the position that stays unanswered.
    EXPECT_EQ(vue.courante, 1);
    EXPECT_FALSE(thread.IsLecture());
}

} // namespace
