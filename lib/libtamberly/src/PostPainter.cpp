#include <libtamberly/PostPainter.h>

namespace libtamberly {

void CPostPainter::Add(const boost::shared_ptr<IDrawObject>& object)
{
    if (object)
        objects_.push_back(object);
}

void CPostPainter::Draw(CDC& dc)
{
    // A failing object must not leave its queue for the next paint.
    std::deque<boost::shared_ptr<IDrawObject>> objects;
    objects.swap(objects_);
    for (const auto& object : objects)
        object->Draw(dc);
}

} // namespace libtamberly
