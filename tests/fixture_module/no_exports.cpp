// A loadable shared object that is not a gauge module: it lacks ImportTable
// and Linkage.
extern "C" int not_a_gauge_module() { return 0; }
