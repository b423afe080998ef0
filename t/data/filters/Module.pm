=encoding utf8

=head1 NAME

Module - a module that opens with documentation

=cut

package Module;
use strict;
use warnings;

sub where { warn "where" }

=head2 more

=over

=item one

=back

=cut

sub croaks { die "croaks" }

1;

__END__

=head1 AUTHOR

Nobody.

=cut
