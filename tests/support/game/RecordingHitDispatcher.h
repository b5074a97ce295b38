/*
 * Appends each enqueued record to a public list in call order, while the status queries answer
 * false however many records it holds.
 */
#pragma once

#include "game/sync/hits/HitDispatcher.h"
#include "game/sync/hits/HitRecord.h"

#include <memory>
#include <vector>

namespace MorvikTest
{

/// Keeps what the game sends to the server, unanswered.
class CRecordingHitDispatcher final : public Morvik::IHitDispatcher
{
public:
    void Enqueue(std::shared_ptr<const Morvik::CHitRecord> record) override { Sent.push_back(std::move(record)); }
    bool IsProcessingAnyData() const override { return false; }
    bool IsExpectingUserMissingFromDatabase() const override { return false; }
    void ExpireSessionTokenTimeout() override {}

    // Shared ownership keeps a record readable here after its sender drops it.
    std::vector<std::shared_ptr<const Morvik::CHitRecord>> Sent;
};

} // namespace MorvikTest
