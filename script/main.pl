# Entry script of a packed application: the runtime library runs this archive
# member ("script/main.pl") first, as the main program.
#
# Template: whoever writes the application zip replaces every occurrence of
# the token __QOR_APP_SCRIPT__ (this comment included) with the member name of
# the application script, e.g. script/mirelk.pl. The name stands inside single
# quotes: a single quote or a backslash in it must be written with a backslash
# before it.
use strict;
use warnings;
no warnings qw(once);    # QOR and Archive::Zip variables belong to modules loaded before this

my $app_script = '__QOR_APP_SCRIPT__';

if (defined $ENV{QOR_APP_REUSE}) {
    warn "Executable was created without the --reusable option. See 'perldoc qp'.\n";
    exit 1;
}
die "main.pl: the application script name was never filled in\n"
    if $app_script eq '__QOR_' . 'APP_SCRIPT__';

# The program's own archive, as the bootstrap registered it.
my $zip = $QOR::LibCache{ defined $ENV{QOR_PROGNAME} ? $ENV{QOR_PROGNAME} : '' };
$zip ||= eval {
    require Archive::Zip;
    local $Archive::Zip::ErrorHandler = sub { };
    Archive::Zip->new(__FILE__);
};
my $member = eval { $zip->memberNamed($app_script) };
die qq{main.pl: Can't open perl script "$app_script": No such file or directory (}
    . (defined $zip ? $zip : '') . ')'
    unless $member;

# From here on modules come only from the archive and the private directory.
my $private = defined $ENV{QOR_TEMP} && length $ENV{QOR_TEMP}
    ? do { require File::Spec; File::Spec->catdir($ENV{QOR_TEMP}) }
    : undef;
@INC = grep {
    ref $_
        ? ref $_ eq 'CODE' && ($_ == \&QOR::find_qor || $_ == \&QOR::find_qor_last)
        : defined $private && ($_ eq $private || index($_, "$private/") == 0)
} @INC;

QOR::_run_member($member);
