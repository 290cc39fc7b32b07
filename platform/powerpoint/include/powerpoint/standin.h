#pragma once

// The in-process PowerPoint: an application that holds live presentations in
// memory and answers the object model of <powerpoint/object_model.h>.
//
// Presentations.Open reads .pptx packages into these objects, and Save writes
// what changed back into the package (src/pptx_*.cpp).
//
// Tests build presentations in code through the classes (their public
// fields are the object's state; change them freely), inject failures and
// count calls per member (CMembers), and set the version that gates the newer
// members. Programs reach the same application through COM once
// RegisterApplicationClass has put "PowerPoint.Application" into the class
// table. The objects belong to the COM thread that uses them and take no locks.
//
// A child holds no reference to its parent: an application keeps its
// presentations, a presentation its slides and masters, and so on down. A
// child that outlives its parent answers the parent's members with E_FAIL.

// The objects are declared by area in <powerpoint/standin/*.h>; this header
// brings them all.

#include <powerpoint/standin/animation.h>
#include <powerpoint/standin/application.h>
#include <powerpoint/standin/layout.h>
#include <powerpoint/standin/object.h>
#include <powerpoint/standin/presentation.h>
#include <powerpoint/standin/shapes.h>
#include <powerpoint/standin/slide.h>
#include <powerpoint/standin/slide_show.h>
#include <powerpoint/standin/tags.h>
#include <powerpoint/standin/windows.h>
