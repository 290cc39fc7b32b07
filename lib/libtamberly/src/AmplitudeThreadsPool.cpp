/*
 * Shares waveform calculators between their users and queues their work on a thread object
 * obtained from CTrackThreadsPool. GetCalculator and Submit both add an entry to users_, and
 * Release takes one away. The entries act as a reference count, so a caller owes one Release for
 * each calculator it got or submitted.
 */
#include <libtamberly/AmplitudeThreadsPool.h>

#include <libtamberly/DefaultAmplitudeCalculator.h>
#include <libtamberly/DummyAmplitudeCalculator.h>
#include <libtamberly/TrackThreadsPool.h>

#include <libpresentation/IMediaTrack.h>

#include <stdexcept>

namespace libtamberly {

CAmplitudeThreadsPool::CAmplitudeThreadsPool() : thread_(CTrackThreadsPool::Start())
{
    if (!thread_)
        throw std::runtime_error("can't start waveform threads");
}

CAmplitudeThreadsPool::~CAmplitudeThreadsPool()
{
    // Needs thread_ to be still running, so it comes before Stop.
    Clear();
    CTrackThreadsPool::Stop(thread_);
}

boost::shared_ptr<math::CAmplitudeCalculatorImpl>
CAmplitudeThreadsPool::GetCalculator(const libpresentation::media::IMediaTrack& track,
                                     const boost::shared_ptr<const libpresentation::media::IAudioStream>& stream,
                                     const boost::shared_ptr<CMediaTrackCache>& cache)
{
    const std::wstring path = track.GetPath();
    boost::shared_ptr<math::CAmplitudeCalculatorImpl> calculator;
    // A calculator already in use for the same path is shared, and the stream and cache passed in
    // are then ignored.
    for (const auto& user : users_) {
        if (user->IsForPath(path)) {
            calculator = user;
            break;
        }
    }
    if (!calculator) {
        if (stream)
            calculator.reset(new math::CDefaultAmplitudeCalculator(track, stream, cache));
        else
            calculator.reset(new math::CDummyAmplitudeCalculator(track, cache));
    }
    Submit(calculator);
    return calculator;
}

void CAmplitudeThreadsPool::Submit(const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator)
{
    // Tested before the insert, since afterwards the count would never be zero and no task would
    // be queued. Two submissions give one task and two entries.
    if (users_.count(calculator) == 0)
        thread_->AddTask(calculator, 0);
    users_.insert(calculator);
}

void CAmplitudeThreadsPool::Release(const boost::shared_ptr<math::CAmplitudeCalculatorImpl>& calculator)
{
    const auto found = users_.find(calculator);
    if (found == users_.end())
        return;
    users_.erase(found);
    // Other users may still hold entries, so the task is cancelled only with the last one.
    if (users_.count(calculator) == 0)
        thread_->CancelTask(calculator);
}

void CAmplitudeThreadsPool::Clear()
{
    thread_->ClearQueue();
    for (const auto& user : users_)
        thread_->CancelTask(user);
    users_.clear();
}

} // namespace libtamberly
