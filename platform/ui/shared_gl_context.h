#pragma once
// The GL context every GL context of the process shares with, which the
// browser engine requires. Qt makes it with the application object when
// asked to, and so loads the GL driver before any window shows; here it is
// put in place first and made only when the browser engine is about to
// start.
namespace qv::ui {

// Before the application object: the context, not yet made, becomes the
// shared one, so that the browser engine's own start-up routine, which runs
// while the application object is built, makes none of its own.
void put_shared_gl_context_in_place();

// With the application: makes the context (putting it in place first if
// that was not done). Nothing when another shared context was set already.
void make_shared_gl_context();

}  // namespace qv::ui
