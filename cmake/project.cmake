# Facts about the project that the program (its About box), its package and its
# software-centre entry all state: each is written here once.
set(QM_HOMEPAGE "https://quillomath.org/" CACHE STRING "The program's home page")
set(QM_BUGTRACKER "https://quillomath.org/issues" CACHE STRING "Where problems are reported")
set(QM_DEVELOPER "The Quillomath developers")
set(QM_MAINTAINER "Quillomath developers <maintainers@quillomath.org>")
set(QM_RELEASE_DATE "2026-12-14")
# The printing module's place inside the program folder, and the file that
# marks an installed program folder.
set(QM_PRINT_MODULE_DIR print)
set(QM_INSTALLED_MARK installed)
