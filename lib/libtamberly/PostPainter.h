#pragma once

#include <boost/shared_ptr.hpp>

#include <deque>

class CDC;

namespace libtamberly {

/// Objects drawn over every timeline row at the end of a paint: rows queue
/// them while they paint, and the window draws the queue last.
class CPostPainter {
public:
    class IDrawObject {
    public:
        virtual void Draw(CDC& dc) = 0;
        virtual ~IDrawObject() = default;
    };

    void Add(const boost::shared_ptr<IDrawObject>& object);
    /// Draws every queued object in order, then empties the queue.
    void Draw(CDC& dc);
    bool IsEmpty() const { return objects_.empty(); }

private:
    std::deque<boost::shared_ptr<IDrawObject>> objects_;
};

} // namespace libtamberly
